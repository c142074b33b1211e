/*
 * Offers the two sky methods as a list, shows the one the observing state holds, and puts a user's
 * pick into the state before saving it.
 */
#include "ui/method_choice.h"

#include <QComboBox>

#include "ui/placed_controls.h"

namespace kestrava {

namespace {

// In the order of the list's rows.
constexpr SkyMethod kRows[] = {SkyMethod::True, SkyMethod::Classic};

}  // namespace

QComboBox* PlaceMethodChoice(QWidget* dialog, QRect place, ObservingStore& store,
                             MessageSink& messages) {
  auto* choice = PlaceControl<QComboBox>(dialog, "MethodChoice", place);
  choice->addItem(QStringLiteral("True sky"));
  choice->addItem(QStringLiteral("Classic"));
  choice->setToolTip(
      QStringLiteral("True sky: apparent places of date seen from the place, with refraction. "
                     "Classic: the first version's series."));
  // Rows 0 and 1 here must agree with kRows, or the list would show one method and store the
  // other.
  choice->setCurrentIndex(store.State().Method == SkyMethod::True ? 0 : 1);
  // activated fires for user picks only, so setCurrentIndex above saves nothing. The store and
  // messages are held by reference and must outlive the dialog.
  QObject::connect(choice, &QComboBox::activated, dialog, [&store, &messages](int row) {
    if (row < 0 || row >= static_cast<int>(std::size(kRows))) return;
    store.State().Method = kRows[row];
    store.SaveConf(messages);
  });
  return choice;
}

}  // namespace kestrava
