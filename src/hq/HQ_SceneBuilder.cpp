/*
 * Assembles the headquarters from plain areas, pictures and captions, then connects the parts to
 * the components that run them. Build works from back to front, since what is created later under
 * the same parent is drawn over what came before: room, figures, table, clickable objects,
 * telephone. The meeting's story is built apart from the room and tied to it through the
 * controller at the end. Figures and labels share one index, so the number of slots is read once
 * and used for both.
 */
#include "hq/HQ_SceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "citymap/CityMapController.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/VectorImage.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DataController.h"
#include "hq/CharacterSlotDataSVG.h"
#include "hq/HQ_CityMap.h"
#include "hq/HQ_ClickOpenMenus.h"
#include "hq/HQ_ClickablesController.h"
#include "hq/HQ_FigureFrame.h"
#include "hq/HQ_HeadQuarterController.h"
#include "hq/HQ_HoverHelp.h"
#include "hq/HQ_LabelHoverTrigger.h"
#include "hq/Phone.h"
#include "hq/ToggleCharactersInHQScene.h"
#include "narrative/InkAnimationController.h"
#include "narrative/InkController.h"
#include "recruitment/CandidateScreenBuilder.h"
#include "recruitment/PickMemberScreenController.h"
#include "ui/NarrativeView.h"
#include "ui/ShellLook.h"

namespace {

constexpr engine::Color kWall{0.55f, 0.49f, 0.41f, 1};
constexpr engine::Color kFloor{0.36f, 0.29f, 0.23f, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kMeetingShade{0.07f, 0.07f, 0.08f, 0.5f};
constexpr engine::Color kMeetingPanel{0.12f, 0.12f, 0.13f, 1};
// Long enough for the lines that speak of it to fade in and be read.
constexpr double kTinSeconds = 40;
constexpr float kCaptionSize = 40;
constexpr float kLabelSize = 32;
constexpr float kLabelHeight = 84;
constexpr float kCaptionHeight = 110;
// The face frame's share of a figure's height: the bodies put the neck below it.
constexpr float kFaceTop = 1.0f;
// 240 of 420 parts of the height belong to the face, so it begins at 1 - 0.571 = 0.429 and runs to
// the top.
constexpr float kFaceBottom = 1.0f - 240.0f / 420.0f;

// With both offsets at zero the rect lies exactly on its anchors, which are fractions of the
// parent: {0, 0} to {1, 0.3} is the lower 30 percent. Anchors that coincide on an axis give no
// size there, and the caller must add one through offsets or a size delta.
engine::RectTransform* Area(engine::GameObject& parent, const std::string& name,
                            engine::Vector2 min, engine::Vector2 max) {
    auto* rect = engine::RectTransform::CreateObject(name, &parent);
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

engine::PicturePtr Picture(const std::string& name) {
    return engine::Picture::Of(engine::Resources::Load<engine::VectorImage>("HQ/" + name));
}

// PictureIn makes its images deaf to the pointer, so this has to turn raycasts on again or the
// help would not be reached.
void HelpOnHover(engine::Image& image, Tooltip::Unsorted term) {
    image.SetRaycastTarget(true);
    image.gameObject().AddComponent<HQ_HoverHelp>()->term = term;
}

engine::Image* PictureIn(engine::GameObject& parent, const std::string& name,
                         const std::string& picture, engine::Vector2 min = {0, 0},
                         engine::Vector2 max = {1, 1}) {
    auto* image = Area(parent, name, min, max)->gameObject().AddComponent<engine::Image>();
    image->SetVectorImage(Picture(picture));
    image->SetPreserveAspect(true);
    // The pointer passes through to whatever lies beneath, such as the clear area that carries an
    // object's button.
    image->SetRaycastTarget(false);
    return image;
}

// The meeting's scripts call for pictures by number ("ani0"), one timeline each. 0: the
// collecting tin a member brings along stands on the table while the group talks about it.
void AddMeetingAnimations(engine::GameObject& meeting, InkController& runner) {
    // Stood on the front edge of the table, which lies at about the same height on every
    // screen; a fixed size keeps it from floating where the table is drawn narrower.
    engine::Image* picture = PictureIn(meeting, "Tin", "tin", {0.5f, 0.125f}, {0.5f, 0.125f});
    // With the pivot at the bottom centre, the tin's foot stays at 12.5 percent of the height and
    // its 120 units grow upwards from there.
    auto& place = static_cast<engine::RectTransform&>(picture->transform());
    place.SetPivot({0.5f, 0});
    place.SetSizeDelta({150, 120});
    engine::GameObject& tin = picture->gameObject();
    // Index 1 is right after the shaded ground, which Build has already made the first child, and
    // before the story's column, so the lines are drawn over the tin. Calling this before the
    // ground is moved would upset that order.
    tin.transform().SetSiblingIndex(1);
    tin.SetActive(false);
    auto timeline = std::make_shared<engine::TimelineAsset>();
    timeline->name = "Meeting_Tin";
    // The timeline runs on past the clip: a director that stops at its end leaves what it
    // showed in place, and the tin should go.
    timeline->duration = kTinSeconds + 1;
    // The track finds its object by name: "Tin" here and in the binding below must stay the same.
    // The clip covers seconds 0 to 40 of a timeline of 41, which leaves one second with the tin
    // switched off.
    timeline->activationTracks.push_back({"Tin", {{0, kTinSeconds}}});
    auto* director = Area(meeting, "Animation0", {0, 0}, {0, 0})
                         ->gameObject()
                         .AddComponent<engine::PlayableDirector>();
    director->SetPlayOnAwake(false);
    director->SetPlayableAsset(timeline);
    director->SetGenericBinding("Tin", &tin);
    auto* animations = meeting.AddComponent<InkAnimationController>();
    // The position in this list is the number a script asks for, so the tin must stay first to
    // answer "ani0"; further pictures go behind it.
    animations->director.emplace_back(director);
    runner.animationController = animations;
}

engine::Image* Fill(engine::GameObject& object, engine::Color colour, bool raycast) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Text* Caption(engine::GameObject& parent, float size, engine::Color colour) {
    auto* text = Area(parent, "Caption", {0, 0}, {1, 1})->gameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(colour);
    text->SetWrapping(true);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// What Build still needs from a finished object: the opener, to say where a click leads, and the
// caption, which the controller receives.
struct RoomObject {
    HQ_ClickOpenMenus* opener;
    engine::Text* caption;
};

// A clickable object of the room: its picture, and under it a paper card with the caption,
// which sits two levels below the object as the headquarters expects.
RoomObject MakeRoomObject(engine::GameObject& room, const std::string& name,
                          const std::string& picture, float aspect, engine::Vector2 min,
                          engine::Vector2 max) {
    engine::RectTransform* rect = Area(room, name, min, max);
    engine::GameObject& object = rect->gameObject();
    // The fill cannot be seen but takes the pointer, so the whole area is clickable, the gaps
    // around the picture included.
    Fill(object, kClear, true);
    object.AddComponent<engine::Button>();
    auto* opener = object.AddComponent<HQ_ClickOpenMenus>();
    engine::RectTransform* place = Area(object, "Place", {0, 0}, {1, 1});
    // The picture begins 118 units up: 110 for the card below it and a gap of 8.
    place->SetOffsetMin({0, kCaptionHeight + 8});
    engine::Image* image = PictureIn(place->gameObject(), "Picture", picture);
    image->gameObject().AddComponent<HQ_FigureFrame>()->aspect = aspect;
    opener->m_spriteObject = &image->gameObject();
    // Both vertical anchors are 0, so the card's height comes from the offset alone and stays at
    // 110 units however tall the object gets.
    engine::RectTransform* card = Area(object, "Card", {0, 0}, {1, 0});
    card->SetOffsetMax({0, kCaptionHeight});
    Fill(card->gameObject(), ShellLook::kPaper, false);
    engine::Text* caption = Caption(card->gameObject(), kCaptionSize, ShellLook::kInk);
    return {opener, caption};
}

// Builds three levels: the figure takes the pointer, its "Drawing" holds the bodies and the slot
// data, and "Face" inside that holds the features. The figure starts hidden and is appended to the
// placer's list, so calls must come in index order for memberSlots[i] to be figure i.
void MakeFigure(engine::GameObject& figures, int index, engine::Vector2 min, engine::Vector2 max,
                ToggleCharactersInHQScene& placer) {
    engine::RectTransform* rect = Area(figures, "Figure_" + std::to_string(index), min, max);
    engine::GameObject& figure = rect->gameObject();
    Fill(figure, kClear, true);
    figure.AddComponent<HQ_LabelHoverTrigger>()->memberIndex = index;
    engine::GameObject& drawing = Area(figure, "Drawing", {0, 0}, {1, 1})->gameObject();
    drawing.AddComponent<HQ_FigureFrame>();
    auto* slot = drawing.AddComponent<CharacterSlotDataSVG>();
    auto body = [&](const char* name, const char* picture) {
        return engine::Ref<engine::GameObject>(&PictureIn(drawing, name, picture)->gameObject());
    };
    // The four bodies fill the same rect, one over the other, and the slot data keeps a reference
    // to each.
    slot->bodyMale = body("BodyMale", "body_male");
    slot->bodyFemale = body("BodyFemale", "body_female");
    slot->bodyMalePOC = body("BodyMaleDark", "body_male_dark");
    slot->bodyFemalePOC = body("BodyFemaleDark", "body_female_dark");
    engine::GameObject& face = Area(drawing, "Face", {0, kFaceBottom}, {1, kFaceTop})->gameObject();
    auto layer = [&](const char* name) {
        auto* image = Area(face, name, {0, 0}, {1, 1})->gameObject().AddComponent<engine::Image>();
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        // A layer has no picture yet, so it stays disabled until it is given one.
        image->SetEnabled(false);
        return engine::Ref<engine::Image>(image);
    };
    // The order of these calls is the order of drawing: the shape lies at the bottom, and hair and
    // accessoire come over the other features.
    slot->shape = layer("shape");
    slot->mouth = layer("mouth");
    slot->eye = layer("eyes");
    slot->nose = layer("nose");
    slot->beard = layer("beard");
    slot->hair = layer("hair");
    slot->accesoire = layer("accessoire");
    placer.memberSlots.emplace_back(&figure);
    figure.SetActive(false);
}

// Places a figure's slot: a row behind the table, the first four nearer the middle.
std::pair<engine::Vector2, engine::Vector2> FigureArea(int index, int count) {
    // The slots share the middle 80 percent of the width from left to right, and odd ones stand
    // 0.03 higher. For index 3 of 8 the width is 0.1 and the left edge 0.4; with 8 percent kept
    // free on either side the figure spans 0.408 to 0.492 across and 0.15 to 0.43 up. A count of 0
    // is taken as 1 to avoid dividing by zero.
    const float width = 0.8f / static_cast<float>(std::max(count, 1));
    const float left = 0.1f + width * static_cast<float>(index);
    const float lift = index % 2 == 0 ? 0.0f : 0.03f;
    return {{left + width * 0.08f, 0.12f + lift}, {left + width * 0.92f, 0.4f + lift}};
}

// A label stands over the head of the figure of the same index, as wide as two figures.
void MakeLabel(engine::GameObject& drawing, int label, bool meeting,
               HQ_ClickablesController& controller) {
    // The label hangs from the drawing, so it follows the figure and disappears with it. Its
    // anchors run from -0.55 to 1.55, which is 2.1 times the drawing's width, and the offsets
    // place its 84 units of height 6 above the top edge.
    engine::RectTransform* rect =
        Area(drawing, (meeting ? "MeetingLabel_" : "Label_") + std::to_string(label), {-0.55f, 1},
             {1.55f, 1});
    rect->SetOffsetMin({0, 6});
    rect->SetOffsetMax({0, 6 + kLabelHeight});
    Fill(rect->gameObject(), meeting ? ShellLook::kAccent : ShellLook::kPaper, false);
    engine::Text* text =
        Caption(rect->gameObject(), kLabelSize, meeting ? ShellLook::kPaper : ShellLook::kInk);
    // The two lists grow together, so an index into one fits the other. The label number itself
    // goes into the object's name alone; the place in the lists comes from the order of the calls.
    controller.memberLabels.emplace_back(&rect->gameObject());
    controller.memberTexts.emplace_back(text);
    rect->gameObject().SetActive(false);
}

// OpenHiring is looked up at each click, so it may be set or changed after the headquarters is
// built.
void OpenHiringScreen() {
    if (HQ_SceneBuilder::OpenHiring)
        HQ_SceneBuilder::OpenHiring();
    else
        PickMemberScreenController::Open();
}

}  // namespace

engine::GameObject* HQ_SceneBuilder::Build(engine::RectTransform& canvas, const Views& views) {
    engine::RectTransform* panel = Area(canvas.gameObject(), "Headquarter", {0, 0}, {1, 1});
    engine::GameObject& headquarter = panel->gameObject();
    // The wall also takes the pointer, so a click beside the objects does not fall through to what
    // lies behind the headquarters.
    Fill(headquarter, kWall, true);
    engine::GameObject& room = Area(headquarter, "Room", {0, 0}, {1, 1})->gameObject();
    Fill(Area(room, "Floor", {0, 0}, {1, 0.3f})->gameObject(), kFloor, false);
    PictureIn(room, "Window", "window", {0.03f, 0.58f}, {0.2f, 0.94f});

    RunState* run = RunState::Current();
    // Without a run, or with a limit of 0, one slot is still made. The number is fixed here: a
    // limit that rises later gets no further figures from this build.
    const int slots = std::max(run ? run->MaxMember() : 0, 1);
    // The figures come before the table and start at 0.12 of the height, while the table's area
    // reaches 0.2, so the table is drawn over their lower part.
    engine::GameObject& figures = Area(headquarter, "Figures", {0, 0}, {1, 1})->gameObject();
    auto* placer = figures.AddComponent<ToggleCharactersInHQScene>();
    for (int i = 0; i < slots; ++i) {
        auto [min, max] = FigureArea(i, slots);
        MakeFigure(figures, i, min, max, *placer);
    }
    // The pointer on the table or the silent telephone says what they are for, so neither
    // seems broken in the weeks they have nothing to offer.
    HelpOnHover(*PictureIn(headquarter, "Table", "table", {0.1f, 0.0f}, {0.9f, 0.2f}),
                Tooltip::Unsorted::MeetingTable);

    // The ratio is the picture's width over its height, here 260 / 180 or about 1.44, and has to
    // follow the drawing if that is replaced.
    RoomObject news = MakeRoomObject(headquarter, "ReadNews", "newspaper", 260.0f / 180,
                                     {0.67f, 0.58f}, {0.85f, 0.8f});
    news.opener->menuToOpen = views.newspaper;
    news.opener->menuToClose = &headquarter;
    news.opener->afterOpen = views.readNews;
    RoomObject plan = MakeRoomObject(headquarter, "ToCityMap", "citymap", 320.0f / 220,
                                     {0.38f, 0.58f}, {0.64f, 0.95f});
    plan.opener->menuToOpen = views.mapInterface;
    plan.opener->menuToClose = &headquarter;
    plan.opener->afterOpen = views.planMissions;
    RoomObject hire = MakeRoomObject(headquarter, "HireMember", "notes", 220.0f / 240,
                                     {0.22f, 0.58f}, {0.36f, 0.86f});
    // No menu is named to open or close here; the hiring screen is reached through the callback
    // alone.
    hire.opener->afterOpen = &OpenHiringScreen;

    engine::GameObject& phoneObject =
        Area(headquarter, "Phone", {0.87f, 0.6f}, {0.98f, 0.76f})->gameObject();
    Fill(phoneObject, kClear, true);
    auto* phoneButton = phoneObject.AddComponent<engine::Button>();
    // The listener stays attached for good. Phone switches the button's interactable state, and
    // that decides whether a click gets here.
    phoneButton->onClick.AddListener(&OpenHiringScreen);
    PictureIn(phoneObject, "Picture", "phone");
    phoneObject.AddComponent<HQ_HoverHelp>()->term = Tooltip::Unsorted::Telephone;
    auto* phone = phoneObject.AddComponent<Phone>();
    // Phone starts out deactivated, and CheckActive would then return before looking at the
    // candidates.
    phone->deactivated = false;
    phone->interactive = phoneButton;
    phone->phoneBlinking = &PictureIn(phoneObject, "Ring", "phone_ring")->gameObject();
    // Negative vertical anchors put the note below the telephone's own area, from 4 to 10 percent
    // of its height under the edge.
    engine::RectTransform* note = Area(phoneObject, "HireNote", {0.25f, -0.1f}, {0.75f, -0.04f});
    Fill(note->gameObject(), ShellLook::kAccent, false);
    phone->hireMemberNote = &note->gameObject();
    // This must come after the references are set, because Active passes over the ones that are
    // empty and would leave those parts showing.
    phone->Active(false);

    engine::GameObject& labelLayer = Area(headquarter, "Labels", {0, 0}, {1, 1})->gameObject();
    auto* labels = labelLayer.AddComponent<HQ_ClickablesController>();
    // The first pass adds the ordinary labels, the second the meeting's. With 8 slots, figure 2
    // has its ordinary label at 2 and its meeting label at 8 + 2 = 10, so whoever looks up a
    // meeting label adds the number of slots.
    for (int meeting = 0; meeting < 2; ++meeting)
        for (int i = 0; i < slots; ++i) {
            // "Drawing" is the name MakeFigure gives the child. The result is used without a test,
            // so the two have to change together.
            engine::Transform* drawing = placer->memberSlots[i]->transform().Find("Drawing");
            MakeLabel(drawing->gameObject(), meeting * slots + i, meeting == 1, *labels);
        }
    // Sized after both passes, to hold one entry per label: 16 for 8 slots, none of them showable
    // yet.
    labels->memberShowable.assign(labels->memberLabels.size(), false);

    engine::GameObject& ui = Area(headquarter, "HQ_UI", {0, 0}, {1, 1})->gameObject();
    // Over the room, so it covers the headquarters while the player picks a candidate.
    CandidateScreenBuilder::Build(canvas.gameObject());

    InkController* runner = NarrativeView::Build(nullptr, "Meeting");
    runner->storyTemplateName = std::string(NarrativeView::kMemberEventTemplate);
    // The function is named by text and belongs with objectCalledAfterEnd, set further down to the
    // headquarters. Renaming one side alone would break the link.
    runner->functionCalledAfterStory = "EndOfMeeting";
    engine::GameObject& meeting = runner->gameObject();
    // The room stays in sight behind the story, dimmed, and only while the story runs.
    if (engine::Transform* root = meeting.transform().Parent())
        if (engine::Transform* ground = root->Find("Ground")) {
            // As a child of the meeting the ground is switched on and off with it, and as the
            // first child it is drawn behind the story.
            ground->SetParent(&meeting.transform(), false);
            ground->SetAsFirstSibling();
            if (auto* image = ground->gameObject().GetComponent<engine::Image>())
                image->SetColor(kMeetingShade);
        }
    // The story stands above the group's heads, so the figures and their labels stay in sight.
    if (auto* column = meeting.transform().Find("Shade")) {
        auto& rect = static_cast<engine::RectTransform&>(*column);
        // The figures' areas end at 0.43 of the height at most, the 0.4 of the row plus the 0.03
        // lift, so a column that begins at 0.47 clears them.
        rect.SetAnchors({0.06f, 0.47f}, {0.9f, 0.93f});
        // Solid, so the room's labels behind it do not show through the story's lines.
        if (auto* panel = column->gameObject().GetComponent<engine::Image>())
            panel->SetColor(kMeetingPanel);
    }
    AddMeetingAnimations(meeting, *runner);

    // The controller goes on while the headquarters is hidden, so the references below are in
    // place by the time it is first shown.
    headquarter.SetActive(false);
    meeting.SetActive(false);
    auto* controller = headquarter.AddComponent<HQ_HeadQuarterController>();
    runner->objectCalledAfterEnd = &headquarter;
    controller->inkSequence = runner;
    controller->hq_UI = &ui;
    controller->clickablesController = labels;
    controller->tagHireMember = hire.caption;
    controller->tagPlanMissions = plan.caption;
    controller->tagReadNews = news.caption;
    controller->phone = phone;
    phone->hireMemberNote->SetActive(false);
    // The city map is optional, but it has to exist before Build runs to be given the meeting.
    if (CityMapController* cityMap = CityMapController::instance.Get())
        cityMap->meetingInkController = &meeting;
    return &headquarter;
}

void HQ_SceneBuilder::AttachCityMap(engine::GameObject& mapInterface) {
    // The interface is off while the component is added and then returns to the state it had, so
    // one that was hidden is not shown by this.
    const bool wasActive = mapInterface.ActiveSelf();
    mapInterface.SetActive(false);
    mapInterface.AddComponent<HQ_CityMap>();
    mapInterface.SetActive(wasActive);
}
