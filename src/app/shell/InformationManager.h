#pragma once

#include <string>

#include "app/widgets/Panel.h"

namespace aurelith {

/// The information panel. Each of its two sections speaks a line, and it remembers which one was
/// read last.
class InformationManager : public Single<InformationManager, FeaturePanel> {
 public:
  enum class InformationSection { GENERAL, TUTORIAL };

  std::string _informationClip;  ///< The voice line of the general section.
  std::string _tutorialClip;
  Ref<Object> _generalInformation;
  Ref<Object> _tutorial;

  void Open() override;
  /// Fades the voice out too.
  void Close() override;

  void GotoOverview() { SetState(InformationSection::GENERAL); }
  void GotoTutorial() { SetState(InformationSection::TUTORIAL); }
  /// Shows the section and speaks its line, also when it is the current one.
  void SetState(InformationSection section);
  void PlayVoiceForCurrentState();

 private:
  void OnCreate() override;

  bool AtOverview() const { return _state == InformationSection::GENERAL; }
  Object& CurrentSection() const { return AtOverview() ? *_generalInformation : *_tutorial; }

  InformationSection _state = InformationSection::GENERAL;
};

}  // namespace aurelith
