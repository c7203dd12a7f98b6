/*
 * Works out the Moon's phase from the device's UTC clock when enabled, then passes it to the
 * picture, the text and the log. The figures stay as they are until the component is enabled
 * again.
 */
#include "app/globe/MoonCalc.h"

#include "app/globe/MoonPhase.h"
#include "app/globe/MoonPictures.h"
#include "engine/core/Outside.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"
#include "platform/Device.h"

namespace aurelith {

namespace {

void LogFigures(const MoonPhase& moon) {
  const auto number = [](double value) { return Outside::Culture().FormatNumber(value); };
  Log::Info("Moon phase:{} {}", number(moon.lunation), number(moon.phase));
  Log::Info("Moon age:{}", number(moon.age));
  Log::Info("Moon dist:{}", number(moon.moonDistance));
  Log::Info("Moon angdia:{}", number(moon.moonAngularSize));
  Log::Info("Moon sudist:{}", number(moon.sunDistance));
  Log::Info("Moon suangdia:{}", number(moon.sunAngularSize));
}

}  // namespace

void MoonCalc::OnEnable() {
  const platform::DateTime now = Outside::Device().UtcNow();
  Log::Info("now time:{}", Outside::Culture().FormatDateTime(now));
  const MoonPhase moon = CurrentPhase(ToJulianDate(now));
  SetImage(moon.lunation);
  _textMesh->SetText(MoonText(moon, Outside::Culture()));
  LogFigures(moon);
}

double MoonCalc::ToJulianDate(platform::DateTime moment) {
  const double date = JulianDate(moment.ToOleDate());
  Log::Info("{}", Outside::Culture().FormatFixed(date, 6));
  return date;
}

void MoonCalc::SetImage(double lunation) {
  // Both ends of the range are new Moon, so with 121 pictures a lunation of 0.5 gives index 60.
  const std::size_t index = MoonPictureIndex(lunation, MoonPictures::kCount);
  Log::Info("{}", index);
  _moonImages->Choose(index);
  // Choose repaints one shared texture in place, so a picture chosen while the map is loading
  // appears here later without another call.
  _moonImage->sprite.texture = _moonImages->Chosen();
}

}  // namespace aurelith
