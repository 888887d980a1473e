#pragma once

#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Image;
class Text;

// A closed field showing the chosen option; a click opens a list of the options below it (an
// object "Dropdown List" on the canvas, one button "Item <i>" per option), and picking one
// closes the list and sets the value. From the keys, a submit opens the list with the chosen
// option selected, the arrows go along it and a submit there picks one.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        PicturePtr image;
    };

    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& Options() const { return options_; }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    int Value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Text* CaptionText() const;
    void SetCaptionText(Text* text);
    Image* CaptionImage() const;
    void SetCaptionImage(Image* image);
    // Height of one option row in the list, in canvas units.
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h; }
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    std::vector<OptionData> options_;
    int value_ = 0;
    float itemHeight_ = 40;
    Ref<Text> caption_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
};

}  // namespace engine
