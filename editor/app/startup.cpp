#include "editor/app/startup.h"

#include <string>

#include "editor/render/animation_pictures.h"
#include "editor/glyphs/preview_colours.h"
#include "editor/glyphs/preview_metrics.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/app/editor.h"
#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"
#include "editor/store/staged_import.h"

namespace orvex {

bool loadConfiguration(EditSession& e) {
  if (!loadSettings(e.boxes, e.settings, e.profile)) return false;
  buildTimeDateSamples(e.settings);
  e.boxes.setLanguage(e.settings.countryLetter);
  e.metrics = computeLayoutMetrics(e.profile);
  e.metrics.headerInPanels = e.settings.headerAboveText;
  // An interrupted import is finished first: its staged files are not
  // leftovers of a save.
  finishInterruptedImports();
  removeInterruptedSaves();
  return true;
}

void preparePreview(EditSession& e, std::int32_t zoomIndex, const char* resourceFolder) {
  setPreviewZoom(e.preview.metrics, zoomIndex);
  setAutoColourCycle(e.preview.autoColours, e.profile.protocol);
  e.preview.pictureSet = animationPictureSetFor(e.profile);
  loadPreviewPictures(e.preview, resourceFolder);
  FontLoadReport report;
  loadSignFonts(e.fonts, e.profile.protocol, e.profile.xres, &report);
  if (!report.empty())
    e.boxes.showBox(report.boxText(), "File error", platform::BoxButtons::Ok,
                    platform::BoxIcon::Exclamation);
}

void loadPanels(Editor& e, const char* resourceFolder) {
  std::string problems;
  if (e.panels.read(std::string(resourceFolder) + "/panels", problems)) return;
  const std::string text = "Cannot read the window templates\n" + problems;
  e.edit.boxes.showBox(text.c_str(), "File error", platform::BoxButtons::Ok,
                       platform::BoxIcon::Exclamation);
}

}  // namespace orvex
