#pragma once
// Generator: runs every art and sound generator into one ResourceWriter. The generators are
// independent and deterministic (no clock, no unseeded randomness), so runs are byte-identical.
namespace artgen {

class ResourceWriter;

class Generator {
public:
    static void Generate(ResourceWriter& out);
};

}  // namespace artgen
