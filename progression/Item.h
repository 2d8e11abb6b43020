// Base of every catalogue record: its id and the asset name of the file it was read from.
#pragma once

#include <string>

namespace vf {

class Item {
public:
    virtual ~Item() = default;

    std::string ID;
    std::string assetName; // file name without ".json"; faces are sorted by it

protected:
    Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
};

} // namespace vf
