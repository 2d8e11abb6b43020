// Something the player opens once and keeps open: a face, a weapon or an arena of the catalogue.
#pragma once

namespace vf {

class ILock {
public:
    virtual ~ILock() = default;
    virtual bool IsLocked() const = 0;
    virtual void UnLock() = 0;
};

} // namespace vf
