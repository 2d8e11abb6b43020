// Places children one after another in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup),
// `spacing` apart inside the padding. Children keep their own size unless the group controls it: along
// the line controlled children share the room equally, across it they fill the group.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace vf {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    void Apply(const Rect& ownRect) override;
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

} // namespace vf
