#pragma once

#include <string>

#include "base/actions/ActionData.h"
#include "base/keys/DistrictKey.h"
#include "citymap/UI_CityMap.h"
#include "engine/core/Object.h"
#include "ui/MenueBase_VOVER.h"

class PortraitContainer;
class RunState;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The card announcing a newly unlocked action before its action screen: title, the unlock
// story with the persons it names, their portraits and the place.
class CM_UnlockActionScreen : public MenueBase_VOVER, public UnlockScreenEntry {
public:
    // Showing and hiding the card shows and hides this object.
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Text> m_ActionTitle;
    engine::Ref<engine::Text> m_ActionText;
    engine::Ref<engine::GameObject> portraitframe;
    engine::Ref<PortraitContainer> m_portraitContainer;
    engine::Ref<engine::Image> fixedPortrait;
    // Its parent object is its frame.
    engine::Ref<engine::Image> fixedPortrait_2;
    engine::Ref<engine::GameObject> closeButton;
    RunState* dataController = nullptr;
    ActionData::Ref unlockedActionData;

    static inline engine::Ref<CM_UnlockActionScreen> instance;

    CM_UnlockActionScreen();

    void PrepareScreen(const ActionData::Ref& action, keys::DistrictKey district) override;
    void ShowScreen() override;
    void CloseScreen();
    // The back key's share: true when the card was up and is closed now.
    static bool CloseShown();

    bool IsVisible() const override;
    void SetVisible(bool show) override;

    static constexpr const char* kUniquePicturePrefix = "char_unique/char_unique_";

protected:
    void OnDestroy() override;
    void Update() override;

private:
    std::string FillFixedCharacters(std::string text);
    std::string FillGeneratedContact(std::string text, ActionData& action);
    void ShowPicture(engine::Image* image, const std::string& id);

    int shownFrame_ = -1;
};
