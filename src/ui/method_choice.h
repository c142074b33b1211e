#pragma once

#include <QRect>
#include <filesystem>

#include "common/messages.h"
#include "common/shared_values.h"

class QComboBox;
class QWidget;

namespace kestrava {

// The method choice of the settings dialog ("MethodChoice"): "True sky"
// (apparent places of date, refraction) or "Classic". A choice is kept in the
// shared settings for the next redraw of both views and saved at once into
// kestrava.conf in workDir; a failed save is reported and the choice still
// holds for this run.
QComboBox* PlaceMethodChoice(QWidget* dialog, QRect place, SharedValues& shared,
                             std::filesystem::path workDir, MessageSink& messages);

}  // namespace kestrava
