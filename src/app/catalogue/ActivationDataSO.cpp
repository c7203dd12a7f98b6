/*
 * Converts between catalogue records and their packaged form by copying, in either direction, the
 * fields that both types have.
 */
#include "app/catalogue/ActivationDataSO.h"

namespace aurelith {
namespace {

// One template serves both directions because the field names match. A field added to both types
// must be added here too, or it is silently lost.
template <class From, class To>
void CopySharedFields(const From& from, To& to) {
  to.Name = from.Name;
  to.Subtext = from.Subtext;
  to.MainGroup = from.MainGroup;
  to.SubGroup = from.SubGroup;
  to.Tags = from.Tags;
  to.Type = from.Type;
  to.Audio = from.Audio;
  to.Voice = from.Voice;
  to.Scene = from.Scene;
  to.Text = from.Text;
  to.frequencyDone = from.frequencyDone;
  to.quenorBuildOnly = from.quenorBuildOnly;
  to.Volume = from.Volume;
  // Copied as a number, so a volume of 0.4 survives even where `Volume` is empty.
  to.VolumeAdjustment = from.VolumeAdjustment;
  to.LocationScanner = from.LocationScanner;
}

}  // namespace

void ActivationDataSO::GenerateDataFromActivationData(const ActivationData& record) {
  CopySharedFields(record, *this);
}

ActivationPtr ActivationDataSO::GetActivationData() const {
  auto record = std::make_shared<ActivationData>();
  CopySharedFields(*this, *record);
  // `Description` and `DezevozScanner` have no source here and stay unset.
  return record;
}

}  // namespace aurelith
