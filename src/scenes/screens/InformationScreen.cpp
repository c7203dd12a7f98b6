/*
 * Builds the information panel, with an overview and a tutorial section in one list, and the steps
 * of the spoken tutorial. Both sections are built at once and handed to the manager, whose methods
 * the tabs call to go from one to the other. Topics are constant tables that one function turns
 * into rows. The tutorial steps look up the menu's buttons by name, so the menu has to be complete
 * before this runs.
 */
#include "app/shell/InformationManager.h"
#include "app/shell/MasterUI.h"
#include "app/shell/TutorialManager.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

struct Topic {
  IconShape icon;
  const char* heading;
  const char* text;
};

constexpr const char* kWelcome =
    "Aurelith is a quiet place of sound and light, made for rest and reflection. Keep the volume "
    "gentle, and take your time.";

// The size is deduced and the panel loops over the array, so a new topic needs only an entry here.
constexpr std::array kOverview{
    Topic{Icons::kActivation, "Activations",
          "Each brings a scene, a few words, and a tone that plays until you stop it."},
    Topic{Icons::kPyramid, "Pyramids",
          "They stand at places all around the Earth. Light one, and it sounds its own tone."},
    Topic{Icons::kScanner, "Scanners",
          "When you cannot choose, a scan draws three frequencies and plays them in turn."},
    Topic{Icons::kPlaylist, "Playlists",
          "One activation after another, hands free. Begin with ours, or gather your own."}};

constexpr std::array kGestures{
    Topic{Icons::kGlobe, "Turn the Earth",
          "Drag to turn it. Pinch, or roll the wheel, to come closer."},
    Topic{Icons::kPyramid, "Light a pyramid", "Touch one to light it, and again to let it rest."},
    Topic{Icons::kMenu, "Open the menu",
          "The tab at the left edge leads to activations, locations and playlists."}};

void BuildTopic(Rect& section, const Topic& topic) {
  Rect& row = Row(section, topic.heading,
                  {.padding = Insets::Symmetric(4, 6), .spacing = 18, .stretch = false});
  row.AddChild("Icon").SetSizeDelta(Vec2{Theme::kIconSize}).Add<Icon>(topic.icon, Theme::kAccent);
  // Takes the width that the icon leaves, so the texts have a width to wrap within.
  Rect& texts = Flexible(Column(row, "Texts", {.spacing = 4}));
  Label(texts, topic.heading, Theme::kHeading);
  Label(texts, topic.text, Theme::Sized(Theme::kBody, 17), Theme::kDimText);
}

/// A section begins with its own copy of the two tabs, on which its own is lit.
Rect& BuildSection(Rect& list, InformationManager& information, bool isOverview) {
  Rect& section =
      Column(list, isOverview ? "General Section" : "Tutorial Section", {.spacing = 14});
  Rect& tabs = Row(section, "Tabs", {.padding = {.bottom = 6}, .spacing = 6, .equal = true});
  // Being lit changes only the look: the lit tab is still a button, and a tap on it calls its
  // method again.
  const auto tab = [&](const char* label, void (InformationManager::*go)(), bool lit) {
    Rect& rect = tabs.AddChild(label).SetSizeDelta({0, Theme::kTarget});
    rect.Add<Image>(lit ? Theme::Tinted(Theme::kAccent) : Theme::Raised());
    Label(rect, label, Theme::kButton, lit ? Theme::kAccent : Theme::kDimText);
    rect.Add<Button>(WithOpenClick(rect.Owner(), Bind(information, go)));
  };
  // The second call passes the opposite flag, so exactly one tab is lit in each section.
  tab("OVERVIEW", &InformationManager::GotoOverview, isOverview);
  tab("TUTORIAL", &InformationManager::GotoTutorial, !isOverview);
  return section;
}

void BuildQuestion(Rect& section) {
  Rect& card = Column(section, "Question", {.padding = Insets::All(Theme::kMargin), .spacing = 12});
  card.Add<Image>(Theme::Raised());
  Label(card, "Shall I show you around?", Theme::kHeading);
  Label(card, "I will say a few words about each part of the menu as you open it.",
        Theme::Sized(Theme::kBody, 17), Theme::kDimText);

  // Closing the panel stops the voice, so it comes before the answer.
  Rect& answers = Row(card, "Answers", {.padding = {.top = 4}, .spacing = 10, .equal = true});
  const Action close = Bind(MasterUI::Instance(), &MasterUI::CloseInformation);
  const auto answer = [&](const char* label, Action action, Emphasis emphasis) {
    // The close is the pill's own action, and the answer joins onClick after it, which gives the
    // order needed. The close click wraps only the close, so it sounds once per answer.
    PillButton(answers, label, WithCloseClick(card.Owner(), close), emphasis)
        .button.onClick.Add(std::move(action));
  };
  // These are static functions, so they can be passed although the TutorialManager is created
  // later, in BuildTutorialSteps.
  answer("YES", &TutorialManager::Yes, Emphasis::Filled);
  answer("NO", &TutorialManager::No, Emphasis::Outlined);
  answer("NEVER", &TutorialManager::Never, Emphasis::Outlined);
}

void BuildTutorialSteps(const Object& menu) {
  constexpr float kAfterSlide = 0.5f;
  const auto step = [&menu](const char* clip, std::string_view button) {
    // The lookup is dereferenced at once, so each name must match an object below the menu that
    // has a Button. Renaming a menu row means changing its name here too.
    return Tutorial(clip, kAfterSlide, menu.FindBelow(button)->Need<Button>());
  };
  // The welcome is a clip alone; the steps after it also carry kAfterSlide and a button.
  Object::Create("Tutorial").Add<TutorialManager>()._introTutorials = {
      Tutorial("Tutorial_welcome"),
      step("Tutorial_menu", "Menu Tab"),
      step("Tutorial_activations", "Activations"),
      step("Tutorial_locations", "Locations"),
      step("Tutorial_playlists", "Playlists"),
      step("Tutorial_settings", "Settings")};
}

}  // namespace

void BuildInformation(const Layers& layers) {
  MasterUI& ui = MasterUI::Instance();
  const PanelParts panel =
      SidePanel(layers.panels, "Information", Bind(ui, &MasterUI::CloseInformation));
  auto& information = panel.root.Add<InformationManager>();
  information._informationClip = "Information_general";
  information._tutorialClip = "Information_tutorial";
  ui._informationManager = information;

  Rect& overview = BuildSection(panel.list, information, true);
  Label(Column(overview, "Welcome", {.padding = Insets::Symmetric(4, 0)}), kWelcome);
  for (const Topic& topic : kOverview) BuildTopic(overview, topic);
  information._generalInformation = overview.Owner();

  Rect& tutorial = BuildSection(panel.list, information, false);
  for (const Topic& topic : kGestures) BuildTopic(tutorial, topic);
  BuildQuestion(tutorial);
  information._tutorial = tutorial.Owner();

  // Goes into the panel's column and not its list, so it belongs to neither section and serves
  // whichever is current.
  RaisedRow(panel.column, Icons::kSpeaker, "Hear it again",
            Bind(information, &InformationManager::PlayVoiceForCurrentState));
  BuildTutorialSteps(layers.menu.Owner());
}

}  // namespace aurelith
