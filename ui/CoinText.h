// A coin counter: shows the saved coin balance and follows every change of it. Coins already in
// the balance but still flying to this counter (`held`) are left out until they land, so the
// counter counts them up as they arrive.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vf {

class Text;

class CoinText final : public Component {
public:
    Ref<Text> coinText;
    // Coins of the balance not shown yet; whoever sets it calls Refresh.
    int held = 0;

    void Awake() override;
    void OnDestroy() override;

    void Refresh();

private:
    int subscription_ = 0;
};

} // namespace vf
