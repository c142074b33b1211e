#pragma once

#include <QRect>

#include "catalog/observing_state.h"
#include "common/messages.h"

class QComboBox;
class QWidget;

namespace kestrava {

// The method choice of the settings dialog ("MethodChoice"): "True sky"
// (apparent places of date, refraction) or "Classic". A choice is kept in the
// observing state for the next redraw of every view and saved at once into
// the store's kestrava.conf; a failed save is reported and the choice still
// holds for this run.
QComboBox* PlaceMethodChoice(QWidget* dialog, QRect place, ObservingStore& store,
                             MessageSink& messages);

}  // namespace kestrava
