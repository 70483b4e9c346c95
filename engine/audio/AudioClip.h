#pragma once
// A loaded sound: its name, length and original format, and the samples in the form the device that
// loaded it plays (opaque here). Immutable and shared (std::shared_ptr<const AudioClip>) by whoever
// plays it; a voice keeps its clip alive while it plays. A clip plays only on the kind of device that
// loaded it.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    // The device's own form of the samples.
    class Data {
    public:
        virtual ~Data() = default;
    };

    AudioClip(std::string name, double length, int channels, int frequency, std::shared_ptr<const Data> data = {})
        : name_(std::move(name)), length_(length), channels_(channels), frequency_(frequency),
          data_(std::move(data)) {}

    const std::string& name() const { return name_; }
    // Seconds.
    double length() const { return length_; }
    int channels() const { return channels_; }
    // Sample frames per second of the source file.
    int frequency() const { return frequency_; }
    // Sample frames per channel.
    long samples() const { return static_cast<long>(length_ * frequency_ + 0.5); }
    const Data* data() const { return data_.get(); }

private:
    std::string name_;
    double length_;
    int channels_;
    int frequency_;
    std::shared_ptr<const Data> data_;
};

}  // namespace engine
