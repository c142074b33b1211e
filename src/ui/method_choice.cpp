#include "ui/method_choice.h"

#include <QComboBox>

#include "catalog/conf_change.h"
#include "ui/placed_controls.h"

namespace kestrava {

namespace {

// In the order of the list's rows.
constexpr SkyMethod kRows[] = {SkyMethod::True, SkyMethod::Classic};

}  // namespace

QComboBox* PlaceMethodChoice(QWidget* dialog, QRect place, SharedValues& shared,
                             std::filesystem::path workDir, MessageSink& messages) {
  auto* choice = PlaceControl<QComboBox>(dialog, "MethodChoice", place);
  choice->addItem(QStringLiteral("True sky"));
  choice->addItem(QStringLiteral("Classic"));
  choice->setToolTip(
      QStringLiteral("True sky: apparent places of date seen from the place, with refraction. "
                     "Classic: the first version's series."));
  choice->setCurrentIndex(shared.Settings.Method == SkyMethod::True ? 0 : 1);
  QObject::connect(choice, &QComboBox::activated, dialog,
                   [&shared, &messages, file = workDir / kConfFileName](int row) {
                     if (row < 0 || row >= static_cast<int>(std::size(kRows))) return;
                     shared.Settings.Method = kRows[row];
                     SaveConfChange(
                         file, [row](ConfSettings& conf) { conf.Method = kRows[row]; }, messages);
                   });
  return choice;
}

}  // namespace kestrava
