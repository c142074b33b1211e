/*
 * Works out what an object's card needs at one moment. ComputeObjectNow takes a snapshot of the
 * sky for the instant, reads the object's place from it, then goes one of two ways: a satellite
 * gets its list of passes and returns, while the others go on to a sampler and a search for the
 * horizon passage. The Sun's twilights are searched with that same sampler. LookMoment supplies
 * the clock's day and the wording of event times.
 */
#include "observing/object_now.h"

#include <cmath>

#include "astro/compute_sky.h"
#include "astro/lunation.h"
#include "observing/clock_text.h"
#include "observing/satellite_pass_table.h"
#include "planning/true_samplers.h"

namespace kestrava {

namespace {

// The Sun's stay below a twilight's altitude, the night of that twilight.
AltitudeStay NightOfTwilight(const BodySampler& sun, double mjdUt, double sunAltitudeDeg) {
  return FindAltitudeStay(
      sun, [sunAltitudeDeg](const BodySample&) { return sunAltitudeDeg; }, mjdUt, false);
}

}  // namespace

double LookMoment::DayStartMjd() const {
  // The floor is taken on the clock, then shifted back to UT: 61055.9 with an offset of 0.375
  // gives 61056.275, so 61056, and the midnight is 61055.625 UT.
  return std::floor(MjdUt + ZoneOffsetDays) - ZoneOffsetDays;
}

std::string LookMoment::EventText(const std::optional<double>& mjdUt) const {
  return mjdUt ? ClockTextFromToday(*mjdUt, ZoneOffsetDays, MjdUt) : "—";
}

BodySampler ObjectSampler(const SkyObject& object, double mjdUt, const Observer& place,
                          const Ephemeris& ephemeris, const ImportedBodies* imported) {
  if (object.Catalogue)
    return TrueStarSampler(*object.Catalogue, mjdUt, place, ephemeris, object.Motion);
  // Without a catalogue place the object must have a Body, whose name picks the sampler.
  return TrueBodySampler(object.Body->Name, place, ephemeris, imported);
}

ObjectNow ComputeObjectNow(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris) {
  const SkySnapshot at =
      ComputeSkySnapshot(SkyMethod::True, {moment.MjdUt, moment.ZoneOffsetDays}, place, &ephemeris,
                         sky.Imported.get());
  const SkyObject seen = SkyObjectOf(sky, object, at);
  ObjectNow now;
  now.Moment = moment;
  if (seen.At) {
    now.RaOfDateDeg = seen.At->Drawn.Ra;
    now.DecOfDateDeg = seen.At->Drawn.Dec;
    now.AzimuthDeg = seen.At->AzimuthDeg;
    now.AltitudeDeg = seen.At->AltitudeDeg;
  }
  if (const SolarSystemObject* body = seen.At ? seen.At->Body : nullptr) {
    if (body->Kind == BodyKind::Moon) {
      now.MoonIlluminated = body->True->Illuminated;
      now.MoonAgeDays = LunationAt(moment.MjdUt, ephemeris).AgeDays(moment.MjdUt);
    }
    now.BodyJ2000 = at.Catalogue.CatalogueOf(seen.At->Drawn);
    // An epoch of 0 stands for none, so it leaves the optional empty.
    if (body->ElementEpochJd != 0) now.ElementEpochJd = body->ElementEpochJd;
    if (body->Kind == BodyKind::Satellite) {
      now.Satellite = body->Satellite;
      now.BodyMagnitude = body->Satellite ? body->Satellite->Magnitude : std::nullopt;
      // Up is set by hand, as this branch returns before FindHorizonPassage would fill the
      // Passage.
      now.Passage.Up = seen.At->AltitudeDeg > 0;
      // From a quarter of an hour back, so that the pass in progress is one;
      // a satellite's passes stand for the day's rise and set.
      now.NextPasses = PassesOfSatellite(*sky.Imported, body->Name, moment.MjdUt - 0.25 / 24,
                                         moment.MjdUt + kSatellitePassDays, place);
      // Ended passes go before the list is cut, or they would use up its few places.
      std::erase_if(now.NextPasses,
                    [&moment](const SatellitePass& p) { return p.Set.UtcMjd < moment.MjdUt; });
      if (now.NextPasses.size() > kCardSatellitePasses) now.NextPasses.resize(kCardSatellitePasses);
      return now;
    } else if (body->Kind != BodyKind::Sun) {
      // The Moon comes here too, so it gets a distance as well as its phase.
      now.DistanceAu = body->True->DistanceAu;
      now.BodyMagnitude = seen.Magnitude;
    }
  }
  const BodySampler sampler =
      ObjectSampler(seen, moment.MjdUt, place, ephemeris, sky.Imported.get());
  now.Passage = FindHorizonPassage(sampler, moment.MjdUt, place.HorizonDipDeg);
  // Index counts within the object's own kind, so the kind is tested before it is used on Bodies.
  if (object.Kind == ObjectKind::Body && sky.Bodies[object.Index].Kind == BodyKind::Sun) {
    now.SunTwilights = Twilights{NightOfTwilight(sampler, moment.MjdUt, kCivilTwilightDeg),
                                 NightOfTwilight(sampler, moment.MjdUt, kNauticalTwilightDeg),
                                 NightOfTwilight(sampler, moment.MjdUt, kAstronomicalTwilightDeg)};
  }
  return now;
}

}  // namespace kestrava
