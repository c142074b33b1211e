/*
 * Runs the chart window: its handlers change the centre or the field and then redraw. The centre
 * lives twice, as `Given` and as the box texts; a handler that moves it writes the boxes, and the
 * redraw reads them back. A redraw's stars are kept with the frame they were drawn in, and presses
 * are answered from these. `LoadZoneIndex` must have run before classic star files are read, and
 * its stamps tell when to run it again.
 */
#include "chart/chart_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalog/settings_file.h"
#include "catalog/star_files.h"
#include "chart/chart_frame.h"
#include "chart/classic_chart_projector.h"
#include "chart/recentre.h"
#include "chart/star_readout.h"
#include "chart/true_chart_projector.h"
#include "common/press_codes.h"

namespace kestrava {

namespace {

// A field to 0.1 degree.
double TenthsOfDegree(double field) {
  // Rounds halves up: 25.65 or a little more becomes 25.7.
  return std::floor(field * 10 + 0.5) / 10;
}

}  // namespace

ChartView::ChartView(ObservingState& state, MessageSink& messages, BusyPointer& busy,
                     std::filesystem::path workingDirectory)
    // A frame from the start, so that a press before the first redraw has a scale.
    : Frame(MakeChartFrame(0, 0, kOpeningChartField)),
      TrueChart(MakeGnomonicChart({0, 0}, kOpeningChartField)),
      state_(state),
      messages_(messages),
      busy_(busy),
      workingDirectory_(std::move(workingDirectory)) {}

void ChartView::Open(DrawnPlace centre, const SkySnapshot& sky, Surface& surface,
                     const ChartOpening& opening) {
  // `centre` is in the frame of `sky`; it is renamed into the frame the boxes were last set to,
  // which stays from one opening to the next.
  OpenOn(GivenCentre::AtDrawn(centre, CentreOfDate, sky.Catalogue), sky, surface, opening);
}

void ChartView::OpenOn(const GivenCentre& centre, const SkySnapshot& sky, Surface& surface,
                       const ChartOpening& opening) {
  // Cleared before the zone index is loaded, since loading may report a file and each opening
  // reports afresh.
  reported_.clear();
  FieldHeight = opening.FieldHeight;
  ShowPlanets = state_.Display.ShowPlanets;
  // An opening that frames an object shows nebulae even when the switch is off; the state's switch
  // is left as it was.
  ShowNebulae = state_.Display.ShowNebulae || opening.FramesObject;
  ShowMarks = state_.Display.ShowMarks;
  const CameraField camera = ChartCameraField(FrameOpticsOf(state_.Optics));
  ShowCameraFrame = opening.FramesObject && camera.WidthDeg > 0 && camera.HeightDeg > 0;
  Colour = state_.Display.Colour;
  LegibleStars = !state_.Display.ClassicColours;
  StarPositionLabel.clear();
  StarOfDateLabel.clear();
  StarMagnitudeLabel.clear();
  PlottedStars.clear();
  // The switch follows the given centre, so that `TakeCentre` finds both in one frame and converts
  // nothing.
  CentreOfDate = centre.OfDate;
  Given = centre;
  if (Projection == ChartProjection::Classic) {
    CentreRaBox = OpeningRaBoxText(centre.Ra);
    Centre.CentreDec = RoundedDeclination(centre.Dec);
    CentreDecBox = DeclinationBoxText(Centre.CentreDec);
  } else {
    ShowGiven();
  }
  // The true chart reads the sky indexes instead; a change to classic builds
  // the zone index at its first redraw.
  if (Projection == ChartProjection::Classic) LoadZoneIndex();
  RedrawChart(sky, surface);
  // The boxes as the redraw wrote them, for telling whether the chart has moved since.
  openedOn_ = opening.ObjectName;
  openingRaBox_ = CentreRaBox;
  openingDecBox_ = CentreDecBox;
}

std::string ChartView::Subject() const {
  // Compares texts, not places: zooming keeps the object's name, and so does coming back to a
  // centre that reads the same.
  if (!openedOn_.empty() && CentreRaBox == openingRaBox_ && CentreDecBox == openingDecBox_) {
    return openedOn_;
  }
  // The boxes' ASCII minutes and seconds of arc as primes, which a file name
  // can hold.
  std::string dec;
  for (const char c : CentreDecBox) dec += c == '\'' ? "′" : c == '"' ? "″" : std::string(1, c);
  return "Chart " + CentreRaBox + " " + dec;
}

void ChartView::LoadZoneIndex() {
  auto load = [this](const char* name, int recordSize, std::array<std::int32_t, 361>& zoneStart,
                     std::int32_t& endRecord, FileStamp& stamp) {
    const std::filesystem::path file = workingDirectory_ / name;
    const ZoneIndex index = BuildZoneIndex(file, recordSize);
    // Stored before the refusal is looked at, so that a refused file's index and stamp also
    // replace the earlier ones.
    zoneStart = index.ZoneStart;
    endRecord = index.EndRecord;
    stamp = index.Stamp;
    if (!index.Refused.empty()) {
      ReportUnreadStarFile(file, index.Refused);
      return;
    }
    // Each file is named once per opening, being cut short before being out of order.
    const char* fault = !index.WholeRecords ? "ends inside a record, so it has been cut short"
                        : !index.Sorted     ? "is not in order of right ascension"
                                            : nullptr;
    if (fault != nullptr) {
      ReportOnce(file.string(), "The star file \"" + file.string() + "\" " + fault +
                                    ": the chart may miss some of its stars.");
    }
  };
  load(kStar2FileName, kStar2RecordSize, Star2ZoneStart, Star2EndRecord, Star2Stamp);
  load(kStar3FileName, kStar3RecordSize, Star3ZoneStart, Star3EndRecord, Star3Stamp);
}

void ChartView::RefreshZoneIndex() {
  // One changed stamp reloads both files; `ReportOnce` keeps a fault already told from being told
  // again.
  if (StampOf(workingDirectory_ / kStar2FileName) != Star2Stamp ||
      StampOf(workingDirectory_ / kStar3FileName) != Star3Stamp) {
    LoadZoneIndex();
  }
}

void ChartView::BoxKeyPress(int keyCode, const SkySnapshot& sky, Surface& surface) {
  if (keyCode == kEnterKey) RedrawChart(sky, surface);
}

void ChartView::ZoomIn(const SkySnapshot& sky, Surface& surface) {
  // Rounded first, then held to the limit: with a step of 0.5 a field of 2.4 degrees would become
  // 1.2 and stays at 1.7.
  FieldHeight = std::max(TenthsOfDegree(FieldHeight * ClampZoomStep(state_.Display.ZoomDownFactor)),
                         kNarrowestChartField);
  RedrawChart(sky, surface);
}

void ChartView::ZoomOut(const SkySnapshot& sky, Surface& surface) {
  FieldHeight = std::min(TenthsOfDegree(FieldHeight / ClampZoomStep(state_.Display.ZoomDownFactor)),
                         kWidestChartField);
  RedrawChart(sky, surface);
}

void ChartView::Press(int button, int modifiers, double x, double y, const SkySnapshot& sky,
                      Surface& surface) {
  if (modifiers != 0 || button == kRightButton) {
    // Without a star found the labels keep the last readout. Nothing is redrawn on this path.
    if (const std::optional<StarReadout> readout = IdentifyStar(PlottedStars, x, y, PlottedFrame)) {
      StarPositionLabel = readout->StarPositionLabel;
      StarOfDateLabel = readout->StarOfDateLabel;
      StarMagnitudeLabel = readout->StarMagnitudeLabel;
    }
    return;
  }
  BusyScope busy(busy_);
  RecentreOnPoint(x, y);
  RedrawChart(sky, surface);
}

void ChartView::MountMoved(bool follow, const SkySnapshot& sky, Surface& surface) {
  // Following needs a mount in the state; without one the chart is only painted again.
  if (follow && state_.Mount) {
    const DrawnPlace drawn = sky.Catalogue.Drawn(state_.Mount->Place);
    if (Projection == ChartProjection::True) {
      RecentreOnDrawn(drawn);
    } else {
      // The place becomes a point on the last redraw's frame, so that the classic recentring
      // handles it like a press.
      RecentreOnPoint(ChartX(Frame, drawn.Ra), ChartY(Frame, drawn.Dec));
    }
    RedrawChart(sky, surface);
    return;
  }
  KeepPlotted(DrawChart(surface));
}

void ChartView::RecentreOnPoint(double x, double y) {
  if (Projection == ChartProjection::True) {
    const SkyPosition place = ChartToSky(TrueChart, {x, y});
    RecentreOnDrawn({place.Ra, place.Dec});
  } else if (Given.OfDate || !Sky.Catalogue.OfDate()) {
    // The boxes name the frame drawn: the classic steps on their own values.
    RecentreOn(x, y, Frame.ChartScale, Centre, CentreRaBox, CentreDecBox);
  } else {
    const DrawnPlace centre = Given.DrawnIn(Sky.Catalogue);
    // Right ascension grows to the left: at 100 units a degree, a point 200 units left of the
    // middle adds 2 degrees. The declination stops at the poles.
    RecentreOnDrawn({centre.Ra + (kChartCentreX - x) / Frame.ChartScale,
                     std::clamp(centre.Dec + (kChartCentreY - y) / Frame.ChartScale, -90.0, 90.0)});
  }
}

void ChartView::RecentreOnDrawn(DrawnPlace drawn) {
  Given = GivenCentre::AtDrawn(drawn, Given.OfDate, Sky.Catalogue);
  ShowGiven();
}

void ChartView::ShowGiven() {
  if (Projection == ChartProjection::Classic) {
    RecentreAt(Given.Ra, Given.Dec, Centre, CentreRaBox, CentreDecBox);
    return;
  }
  CentreRaBox = shownRaBox_ = ExactRaBoxText(Given.Ra);
  CentreDecBox = shownDecBox_ = ExactDecBoxText(Given.Dec);
}

void ChartView::ReadBoxes() {
  if (Projection == ChartProjection::Classic) {
    ReadCentreBoxes(CentreRaBox, CentreDecBox, Centre, messages_);
    // The classic boxes hold rounded values, so `Given` takes on their rounding here; its frame is
    // unchanged.
    Given = {CentreRaDegrees(Centre), Centre.CentreDec, Given.OfDate};
    return;
  }
  // An untouched box is not read, as its text is rounded and reading it would shift the centre at
  // each redraw. When an edited box gives no value, `Given` stays and `ShowGiven` writes the old
  // text back.
  if (CentreRaBox != shownRaBox_) {
    if (const auto ra = ReadRightAscensionBox(CentreRaBox, messages_)) Given.Ra = *ra;
  }
  if (CentreDecBox != shownDecBox_) {
    if (const auto dec = ReadDeclinationBox(CentreDecBox, messages_)) Given.Dec = *dec;
  }
  ShowGiven();
}

void ChartView::TakeCentre(const CatalogueFrame& frame) {
  // Edits are read first, while `Given.OfDate` still names the frame they were typed in.
  ReadBoxes();
  if (Given.OfDate == CentreOfDate) return;
  // The same place named in the other frame.
  Given = GivenCentre::AtDrawn(Given.DrawnIn(frame), CentreOfDate, frame);
  ShowGiven();
  // Under the classic projection this brings `Given` to the rounded values just written; under the
  // true one the texts match and nothing changes.
  ReadBoxes();
}

double ChartView::FieldWidthDeg() const {
  if (Projection == ChartProjection::True) return TrueChartWidthDeg(FieldHeight);
  // One scale serves both directions: a field 40 degrees high on 7000 by 5500 units is 50.9 wide.
  return FieldHeight * kChartWidth / kChartHeight;
}

ChartView::Plotted ChartView::StartPlotted() const {
  Plotted plotted;
  // Moving the list out leaves the spare without its memory until `KeepPlotted` returns one;
  // clearing keeps the capacity.
  plotted.Stars = std::move(spareStars_);
  plotted.Stars.clear();
  return plotted;
}

void ChartView::KeepPlotted(Plotted plotted) {
  // `Sky` must already be the sky that was drawn, or the readout would name places in the wrong
  // frame.
  PlottedFrame = Sky.Catalogue;
  // After the swap `plotted` holds the replaced list, which becomes the spare for the next
  // drawing.
  std::swap(PlottedStars, plotted.Stars);
  spareStars_ = std::move(plotted.Stars);
  LastRedrawRecordsRead = plotted.RecordsRead;
}

ChartTarget ChartView::TargetAt(double x, double y) const {
  if (Projection == ChartProjection::True) {
    return ChartTargetAt(TrueChartProjector(TrueChart, PlottedFrame), PlottedStars, x, y);
  }
  return ChartTargetAt(ClassicChartProjector(Frame, PlottedFrame), PlottedStars, x, y);
}

void ChartView::ClickColour() {
  Colour = true;
  state_.Display.Colour = true;
}

void ChartView::ClickBlackAndWhite() {
  Colour = false;
  state_.Display.Colour = false;
}

void ChartView::ReportOnce(const std::string& key, const std::string& message) const {
  // The key is the file's path, so a second, different fault in the same file stays untold until
  // the next opening.
  if (reported_.insert(key).second) messages_.Report(message);
}

void ChartView::ReportUnreadStarFile(const std::filesystem::path& file,
                                     const std::string& reason) const {
  ReportOnce(file.string(), "The star file \"" + file.string() + "\" is not read (" + reason +
                                "): the chart is drawn without its stars.");
}

void ChartView::ReportMarkReading(const std::filesystem::path& file,
                                  const MarkReading& reading) const {
  const std::string message = MarkReadingMessage(reading, file.string());
  // An empty message must not reach `ReportOnce`, where it would use up the file's one report.
  if (!message.empty()) ReportOnce(file.string(), message);
}

}  // namespace kestrava
