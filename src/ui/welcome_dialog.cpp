/*
 * Greets the user with the place the sky is shown from and lets another city be picked. Typing
 * runs Search, which fills the list from the PlaceFinder; a click or activation runs Pick, which
 * puts the city into the store's state and calls placeChanged_. The buttons only close the dialog
 * with accept or reject, so Skip does not undo a pick.
 */
#include "ui/welcome_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/data_files.h"

namespace kestrava {

WelcomeDialog::WelcomeDialog(ObservingStore& store, MessageSink& messages, const std::string& guess,
                             const std::string& zoneId, std::function<void()> placeChanged,
                             QWidget* parent)
    : QDialog(parent),
      store_(store),
      messages_(messages),
      zoneId_(zoneId),
      placeChanged_(std::move(placeChanged)),
      finder_(store.Folder() / kCityListFileName) {
  setObjectName(QStringLiteral("Welcome"));
  setWindowTitle(QStringLiteral("Welcome to Kestrava"));
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("WelcomeText"));
  text_->setWordWrap(true);
  text_->setMinimumWidth(560);
  layout->addWidget(text_);
  placeBox_ = new QLineEdit(this);
  placeBox_->setObjectName(QStringLiteral("WelcomePlaceBox"));
  placeBox_->setPlaceholderText(QStringLiteral("Another city: type its name"));
  layout->addWidget(placeBox_);
  matches_ = new QListWidget(this);
  matches_->setObjectName(QStringLiteral("WelcomeMatches"));
  layout->addWidget(matches_);
  auto* buttons = new QDialogButtonBox(this);
  keep_ = buttons->addButton(QStringLiteral("&Use this place"), QDialogButtonBox::AcceptRole);
  keep_->setObjectName(QStringLiteral("WelcomeKeep"));
  QPushButton* skip = buttons->addButton(QStringLiteral("&Skip"), QDialogButtonBox::RejectRole);
  skip->setObjectName(QStringLiteral("WelcomeSkip"));
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // textEdited follows the user's typing but not setText.
  connect(placeBox_, &QLineEdit::textEdited, this, &WelcomeDialog::Search);
  connect(matches_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { Pick(matches_->row(item)); });
  // A click is passed on as an activation, so mouse and keyboard both end in Pick.
  connect(matches_, &QListWidget::itemClicked, matches_, &QListWidget::itemActivated);
  ShowPlace(guess);
}

// An empty label means no place is known, so it cannot be kept and the text asks for a city. The
// zone is given as the reason only while zoneId_ is set, which Pick ends.
void WelcomeDialog::ShowPlace(const std::string& label) {
  keep_->setEnabled(!label.empty());
  if (label.empty()) {
    text_->setText(QString::fromStdString(
        "Welcome to Kestrava.\n\nYour computer's clock is set to " + zoneId_ +
        ", which names no place. Type the name of your city below and pick it "
        "from the list, so that the sky is shown as you see it."));
    return;
  }
  const std::string why =
      zoneId_.empty() ? std::string() : ", the city of your computer's time zone (" + zoneId_ + ")";
  text_->setText(QString::fromStdString(
      "Welcome to Kestrava.\n\nThe sky is shown as seen from " + label + why +
      ". Use this place, or type the name of another city below and pick it from the list."));
}

// The rows must stay in the order Find returned, since Pick gives the row's number back to the
// finder; sorting the list would choose another city.
void WelcomeDialog::Search() {
  matches_->clear();
  for (const std::string& label : finder_.Find(placeBox_->text().toStdString(), messages_)) {
    matches_->addItem(QString::fromStdString(label));
  }
}

// Choose works on copies, so when it fails the state is untouched; on success both copies are
// written back.
void WelcomeDialog::Pick(int row) {
  ObservingState& state = store_.State();
  Settings settings = SettingsOf(state);
  ConfSettings conf = ConfOf(state);
  std::string label;
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (row < 0 || !finder_.Choose(static_cast<size_t>(row), settings, conf, label)) return;
  TakeSettings(settings, state);
  TakeConf(conf, state);
  zoneId_.clear();  // the place is the user's now, not the zone's
  ShowPlace(label);
  // Called last, so the listener finds the new place already in the state.
  if (placeChanged_) placeChanged_();
}

}  // namespace kestrava
