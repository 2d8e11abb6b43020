// One view shown by a LoopListView: the root of an item built from one of the list's templates. The
// list says which item index it shows and, at each UpdateAllShownItemSnapData, how far its centre is
// from the list's snap point; game code reads both to fill and style the view.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class LoopListView;

class LoopListViewItem final : public Component {
public:
    int ItemIndex() const { return itemIndex_; }
    // The template it was built from; empty for a view the list did not build.
    const std::string& TemplateName() const { return templateName_; }
    LoopListView* ParentListView() const { return list_.Get(); }
    // Signed, in the viewport's units: positive after the snap point (to its right), 0 on it.
    float DistanceWithViewPortSnapCenter() const { return distance_; }

private:
    friend class LoopListView;

    int itemIndex_ = 0;
    std::string templateName_;
    Ref<LoopListView> list_;
    float distance_ = 0;
};

} // namespace vf
