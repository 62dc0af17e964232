#pragma once

#include <cstdint>
#include <string>

// The two pieces of the generated file that change from call to call.
namespace tobrin {

// The millisecond tick count since an arbitrary start, truncated to 32 bits as a 32-bit tick
// counter would give it. It makes every export's identifiers different from the last one's.
std::uint32_t ExportTickCount();

// The local date and time as "%x %X" of the current C locale, e.g. "12/15/26 03:25:48".
std::string LocalTimeStamp();

}  // namespace tobrin
