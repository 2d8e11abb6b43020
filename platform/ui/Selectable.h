// Base of the controls a finger presses (buttons, toggles): tracks whether a pointer is over it and
// pressing it, tints its target graphic for the state (normal, highlighted, pressed, disabled) and
// gives a little squash on press that springs back on release. Going into the pressed look is
// immediate, the other changes fade over colors.fadeDuration. Animations run on unscaled time, so a
// paused game's menus still respond. A control is interactable when its own flag and every enabled
// CanvasGroup above it allow it. Keys and gamepads reach it through the focus navigator: a focused
// control looks highlighted, and Confirm presses it as a finger would.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandlers.h"

namespace vf {

class Graphic;

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    ColorBlock colors;
    // Drawing scale while pressed; 1 turns the squash off.
    float pressedScale = 0.93f;
    // The control the focus starts on when its screen, dialog or player panel comes up (otherwise
    // the largest control there).
    bool focusFirst = false;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsInteractable() const;

    // The graphic that gets the tint; the graphic on this object unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    State state() const;
    bool isPointerInside() const { return pointersInside_ > 0; }
    bool isPointerDown() const { return pointersDown_ > 0; }
    // Set by the focus navigator while its ring is on this control.
    bool isFocused() const { return focused_; }
    void SetFocused(bool focused);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    Color ColorFor(State s) const;
    void ShowState(bool instant);
    void StepSpring(float dt);

    Ref<Graphic> target_;
    bool interactable_ = true;
    int pointersInside_ = 0;
    int pointersDown_ = 0;
    bool focused_ = false;
    State shown_ = State::Normal;
    Color fadeFrom_, fadeTo_;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    float scale_ = 1;
    float scaleVelocity_ = 0;
};

} // namespace vf
