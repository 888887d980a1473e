#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "OffscreenScreens.h"
#include "ShellFixture.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "scenes/PersistentInterface.h"
#include "ui/ConfirmWindow.h"
#include "ui/GameMessageLog.h"
#include "ui/ShellLook.h"

namespace {

struct Size {
    int width, height;
};

void PrintTo(const Size& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ShellScreenshotTest : public ShellFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        platform = OffscreenPlatform(GetParam().width, GetParam().height);
        ASSERT_TRUE(platform);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.3f, 0.5f, 0.3f, 1});
    }

    // Pixels near a colour in a box around a point given in screen coordinates (y up), the
    // box's offsets in reference-layout units.
    int Near(engine::Color color, engine::Vector2 at, float x0, float y0, float x1,
             float y1) const {
        const float s =
            std::sqrt(static_cast<float>(width) / 1920.f * static_cast<float>(height) / 1080.f);
        int hits = 0;
        for (int y = static_cast<int>(at.y + y0 * s); y < static_cast<int>(at.y + y1 * s); ++y)
            for (int x = static_cast<int>(at.x + x0 * s); x < static_cast<int>(at.x + x1 * s);
                 ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const std::uint8_t* p =
                    &pixels[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
                auto close = [](std::uint8_t v, float c) { return std::abs(v - c * 255) < 12; };
                if (close(p[0], color.r) && close(p[1], color.g) && close(p[2], color.b)) ++hits;
            }
        return hits;
    }
    int Area(float x0, float y0, float x1, float y1) const {
        const float s =
            std::sqrt(static_cast<float>(width) / 1920.f * static_cast<float>(height) / 1080.f);
        return static_cast<int>((x1 - x0) * s) * static_cast<int>((y1 - y0) * s);
    }
    static engine::Color Darkened(engine::Color c) {
        const engine::Color d = ShellLook::kDarkening;
        return {c.r * (1 - d.a) + d.r * d.a, c.g * (1 - d.a) + d.g * d.a,
                c.b * (1 - d.a) + d.b * d.a, 1};
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace

TEST_P(ShellScreenshotTest, theConfirmCardAndTheLogLineDrawAsPaperPanels) {
    CreateSoundManager(Scene());
    GameMessageLog& log = CreateMessageLog(Scene());
    CreateConfirmWindow(Scene());
    driver.Step();
    GameMessageLog::NewLogEntryValueChange("Supporters", 4);
    ASSERT_TRUE(driver.RunUntil([&] { return log.currentLog.size() == 1; }, 200));
    ASSERT_TRUE(ConfirmWindow::InstantiateVexa(
        "Keep this slot for the group's next save?", [](bool) {}, true));
    driver.Step();

    platform->DrawFrame();
    ASSERT_TRUE(platform->ReadPixels(pixels, width, height));
    platform->SavePng(paths.Root() + "/shell.png");

    const auto card = driver.ScreenPointOf("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card");
    const auto yes =
        driver.ScreenPointOf("ConfirmWindowCanvas/ConfirmWindow/ConfirmCard/Card/YesButton");
    const auto line = driver.ScreenPointOf("GameMessageLogCanvas/GameMessageLog/GameLogMessage");
    ASSERT_TRUE(card && yes && line);
    // Paper above the question, below the accent bar along the card's top edge.
    EXPECT_GT(Near(ShellLook::kPaper, *card, -400, 120, -150, 200),
              Area(-400, 120, -150, 200) * 9 / 10);
    EXPECT_GT(Near(ShellLook::kAccent, *card, -400, 244, 400, 248),
              Area(-400, 244, 400, 248) * 9 / 10);
    EXPECT_GT(Near(ShellLook::kAccent, *yes, 90, -20, 140, 20), Area(90, -20, 140, 20) * 9 / 10);
    // Behind the card the camera's green is darkened everywhere, the log's paper strip included.
    const engine::Color ground{0.3f, 0.5f, 0.3f, 1};
    EXPECT_GT(Near(Darkened(ground), *card, -300, -400, 300, -300),
              Area(-300, -400, 300, -300) * 9 / 10);
    EXPECT_GT(Near(Darkened(ShellLook::kPaper), *line, -265, -15, -220, 15),
              Area(-265, -15, -220, 15) * 9 / 10);
    EXPECT_GT(Near(Darkened(ShellLook::kAccent), *line, -279, -15, -273, 15), 0);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, ShellScreenshotTest,
                         ::testing::Values(Size{1280, 720}, Size{720, 1280}), [](const auto& info) {
                             return info.param.width > info.param.height ? "Desktop"
                                                                         : "PhonePortrait";
                         });
