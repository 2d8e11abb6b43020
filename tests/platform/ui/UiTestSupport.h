// Shared by the UI tests: a runtime with one screen canvas, builders for rects, images and buttons,
// frame-by-frame finger input through InputFeed, and a component that records the pointer events it gets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace vf::test {

// Writes "<name>:<event>" lines, drags with their delta, into a shared log.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<PointerEventData> drags;

    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData& data) override {
        drags.push_back(data);
        Write("drag " + std::to_string(static_cast<int>(data.delta.x)) + "," +
              std::to_string(static_cast<int>(data.delta.y)));
    }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& what) {
        if (log) log->push_back(name() + ":" + what);
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        InputFeed::Reset();
        canvas_ = RectTransform::Create("Canvas")->gameObject()->AddComponent<Canvas>();
    }
    ~UiTest() override { InputFeed::Reset(); }

    EventSystem& events() { return EventSystem::Of(runtime_); }
    RectTransform* canvasRect() { return canvas_->GetComponent<RectTransform>(); }

    // A rect anchored at its parent's bottom-left corner by its own bottom-left corner.
    static RectTransform* MakeRect(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    static Image* MakeImage(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size,
                            Color color = Color::White()) {
        Image* image = MakeRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // An image with a button that counts its clicks.
    Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size, int* clicks) {
        Image* image = MakeImage(name, parent, position, size);
        Button* button = image->gameObject()->AddComponent<Button>();
        if (clicks) button->onClick.Subscribe([clicks] { ++*clicks; });
        return button;
    }
    PointerRecorder* AddRecorder(GameObject* object) {
        auto* recorder = object->AddComponent<PointerRecorder>();
        recorder->log = &log_;
        return recorder;
    }

    // One frame, with the finger changes fed first, as the window back end would.
    template <class Feed>
    void Frame(Feed feed) {
        InputFeed::BeginFrame();
        feed();
        runtime_.Tick(1.0 / 60.0);
    }
    void Frame() {
        Frame([] {});
    }
    void Down(Vector2 p, int finger = 1) {
        Frame([&] { InputFeed::TouchDown(finger, p); });
    }
    void Move(Vector2 p, int finger = 1) {
        Frame([&] { InputFeed::TouchMove(finger, p); });
    }
    void Up(Vector2 p, int finger = 1) {
        Frame([&] { InputFeed::TouchUp(finger, p); });
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }

    Runtime runtime_;
    Canvas* canvas_ = nullptr;
    std::vector<std::string> log_;
};

} // namespace vf::test
