#include "render/qt_clock_zone.h"

#include <QByteArray>
#include <QDateTime>

#include "astro/zone_names.h"

namespace kestrava {

std::string QtClockZone::Id() const {
  return zone_.id().toStdString();
}

ZoneOffset QtClockZone::OffsetAt(UtcSeconds instant) const {
  const QDateTime at = QDateTime::fromSecsSinceEpoch(instant.time_since_epoch().count(), Qt::UTC);
  return {std::chrono::seconds{zone_.offsetFromUtc(at)}, zone_.abbreviation(at).toStdString()};
}

std::unique_ptr<ClockZone> MakeClockZone(std::string_view setting) {
  if (setting.empty()) return std::make_unique<QtClockZone>(QTimeZone::systemTimeZone());
  // Fixed offsets stay in the core's own arithmetic, so that UTC+09:00 gives
  // the same instants whatever time-zone data the system has.
  // Other texts that start like an offset are refused rather than handed to
  // Qt, which would take some of them ("UTC+15") that the core refuses.
  if (setting.starts_with("UTC")) {
    const auto fixed = ReadFixedOffsetText(setting);
    if (!fixed) return nullptr;
    return std::make_unique<FixedClockZone>(*fixed);
  }
  // Qt would take a name outside the database ("PST", "Berlin") for a rule of
  // a zone at UTC+0.
  if (!IsZoneName(setting)) return nullptr;
  QTimeZone zone(QByteArray(setting.data(), static_cast<qsizetype>(setting.size())));
  if (!zone.isValid()) return nullptr;
  return std::make_unique<QtClockZone>(std::move(zone));
}

}  // namespace kestrava
