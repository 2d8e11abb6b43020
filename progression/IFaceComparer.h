// The order of the face picker: open faces first, then closed ones, each group by asset name.
#pragma once

#include "progression/FaceData.h"

namespace vf {

class IFaceComparer {
public:
    // Negative when x comes first, positive when y does, 0 for the same place. Closed means
    // LockAtStart with the stored lock value (default 0) at 0, read from the store at each call.
    // Asset names compare byte by byte, so "Zed" comes before "abc" (case-sensitive, no locale).
    int Compare(const FaceData& x, const FaceData& y) const;
};

} // namespace vf
