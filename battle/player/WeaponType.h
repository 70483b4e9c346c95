#pragma once
// WeaponType: the weapon kinds of the plane rows' `arms` field. The value names the kind in data
// files (templates and tables use the numbers).
#include <cstdint>

namespace Game {

enum class WeaponType : int32_t {
    Line = 2001,
    Laser = 2002,
    Trace = 2003,
    Circle = 2004,
    ShapeI = 2005,
    LineII = 2006,
    LaserII = 2007,
    TraceII = 2008,
    CircleII = 2009,
    ShapeII = 2010,
    LineIII = 2011,
    LaserIII = 2012,
    TraceIII = 2013,
    CircleIII = 2014,
    ShapeIII = 2015,
    Other = 2016,
};

// The beam kinds: changing away from one of them switches its beam off first.
constexpr bool IsLaserType(WeaponType t) {
    return t == WeaponType::Laser || t == WeaponType::LaserII || t == WeaponType::LaserIII;
}

}  // namespace Game
