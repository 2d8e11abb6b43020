// Shared by the render tests: one offscreen device per test program, a helper that draws a mesh
// white on black and reads it back, and a checker comparing each pixel with the coverage an ideal
// anti-aliased edge would give (0.5 on the edge, a ramp one pixel wide across it).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/GraphicsDevice.h"
#include "platform/render/Mesh2D.h"
#include "platform/render/Tessellator.h"

namespace vf::test {

inline GraphicsDevice* OffscreenDevice() {
    static std::unique_ptr<GraphicsDevice> device = GraphicsDevice::CreateOffscreen();
    return device.get();
}

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = OffscreenDevice();
        ASSERT_NE(device_, nullptr) << "the offscreen device cannot be created";
        Tessellator::SetPixelDensity(1.0f);
    }

    // Draws the mesh on black and returns the frame.
    CapturedFrame Render(const Mesh2D& mesh, Color background = Color::Black()) {
        device_->BeginFrame(background);
        device_->DrawMesh(mesh);
        auto frame = device_->CaptureFrame();
        device_->EndFrame();
        EXPECT_TRUE(frame.has_value());
        return frame ? *frame : CapturedFrame{};
    }

    GraphicsDevice* device_ = nullptr;
    Mesh2D mesh_;
};

// Signed distance in pixels from a point to the ideal shape's edge: negative inside.
using DistanceField = std::function<float(Vector2)>;

// Comparison of a white-on-black frame with an ideal anti-aliased shape, whose coverage at a pixel
// centre is clamp(0.5 - distance). The software renderer snaps vertices to whole pixels, so single
// edge pixels can be off by half a pixel's coverage; the mean over the edge stays close.
struct CoverageReport {
    int interiorMisses = 0; // deeper than 1.5 px inside but not fully covered: holes
    int exteriorSpills = 0; // further than 1.5 px outside but touched
    int edgePixels = 0;     // within 1.5 px of the edge
    int partialPixels = 0;  // neither empty nor full
    float meanEdgeError = 0;
    int firstBadX = -1, firstBadY = -1;

    float PartialShare() const {
        return edgePixels ? static_cast<float>(partialPixels) / static_cast<float>(edgePixels) : 0;
    }
    std::string Describe() const {
        return std::to_string(interiorMisses) + " holes, " + std::to_string(exteriorSpills) + " spills (first at " +
               std::to_string(firstBadX) + ", " + std::to_string(firstBadY) + "), mean edge error " +
               std::to_string(meanEdgeError) + ", " + std::to_string(partialPixels) + " partial of " +
               std::to_string(edgePixels) + " edge pixels";
    }
};

inline CoverageReport CompareCoverage(const CapturedFrame& frame, const DistanceField& distance,
                                      const std::function<bool(Vector2)>& consider = {}) {
    CoverageReport report;
    double errorSum = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (consider && !consider(centre)) continue;
            float d = distance(centre);
            float actual = frame.At(x, y).r;
            bool bad = false;
            if (d < -1.5f) {
                bad = actual < 0.98f;
                report.interiorMisses += bad;
            } else if (d > 1.5f) {
                bad = actual > 0.02f;
                report.exteriorSpills += bad;
            } else {
                ++report.edgePixels;
                if (actual > 0.02f && actual < 0.98f) ++report.partialPixels;
                errorSum += std::fabs(actual - std::clamp(0.5f - d, 0.0f, 1.0f));
            }
            if (bad && report.firstBadX < 0) {
                report.firstBadX = x;
                report.firstBadY = y;
            }
        }
    }
    if (report.edgePixels) report.meanEdgeError = static_cast<float>(errorSum / report.edgePixels);
    return report;
}

// The checks every filled or stroked shape must pass: no holes, no spill, a soft edge about one
// pixel wide that sits where the ideal edge is.
inline void ExpectAntiAliasedShape(const CoverageReport& report) {
    EXPECT_EQ(report.interiorMisses, 0) << report.Describe();
    EXPECT_EQ(report.exteriorSpills, 0) << report.Describe();
    EXPECT_GT(report.edgePixels, 50) << report.Describe();
    EXPECT_LT(report.meanEdgeError, 0.15f) << report.Describe();
    // A one-pixel ramp leaves about one partial pixel per three near the edge; none means no
    // anti-aliasing, most means a blurred edge.
    EXPECT_GT(report.PartialShare(), 0.2f) << report.Describe();
    EXPECT_LT(report.PartialShare(), 0.6f) << report.Describe();
}

} // namespace vf::test
