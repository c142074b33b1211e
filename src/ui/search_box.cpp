/*
 * Searches the sky's names at every edit and shows the matches in a completer's popup, whose rows
 * run parallel to objects_. Update replaces the labels, the objects and the names they came from
 * together; Choose maps a row back to its object and passes it to the handler with its catalogue.
 */
#include "ui/search_box.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

#include "search/sky_object.h"
#include "ui/sky_finder.h"

namespace kestrava {

namespace {

constexpr size_t kShownMatches = 12;

}  // namespace

SearchBox::SearchBox(SkyFinder& finder, Chosen chosen, QWidget* parent)
    : QLineEdit(parent), finder_(finder), chosen_(std::move(chosen)) {
  setPlaceholderText(QStringLiteral("Find: M31, Vega, alpha Lyr, Jupiter ... (Ctrl+F)"));
  setClearButtonEnabled(true);
  model_ = new QStringListModel(this);
  completer_ = new QCompleter(model_, this);
  // The index has done the matching: the list shows its answer as it is.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  // Attached with setWidget and not as the line edit's own completer, so choosing a row leaves the
  // typed text alone.
  completer_->setWidget(this);
  connect(this, &QLineEdit::textEdited, this, &SearchBox::Update);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { Choose(index.row()); });
  connect(this, &QLineEdit::returnPressed, this, [this] {
    // The line picked in the list, else the best match.
    const QModelIndex picked = completer_->popup()->currentIndex();
    Choose(completer_->popup()->isVisible() && picked.isValid() ? picked.row() : 0);
  });
}

QStringList SearchBox::Matches() const {
  return model_->stringList();
}

void SearchBox::Update(const QString& text) {
  QStringList labels;
  objects_.clear();
  if (!text.trimmed().isEmpty()) {
    names_ = finder_.Names();
    const SearchAnswer answer = names_->Index.Find(text.toStdString(), kShownMatches);
    for (const SearchMatch& match : answer.Matches) {
      const std::string name = SkyObjectOf(names_->Sky, match.Object).Name;
      // A match on another designation shows both: the label "alpha Lyr" of Vega becomes "alpha
      // Lyr — Vega".
      const std::string shown = match.Label == name ? name : match.Label + " — " + name;
      labels << QString::fromStdString(shown);
      objects_.push_back(match.Object);
    }
    // This line has no entry in objects_, so Choose ignores it.
    if (answer.Matches.empty())
      labels << QString::fromStdString(NotFoundText(text.toStdString(), answer));
  }
  model_->setStringList(labels);
  if (labels.isEmpty()) {
    completer_->popup()->hide();
  } else {
    completer_->complete();
  }
}

void SearchBox::Choose(int row) {
  // Covers Enter with no matches too: row 0 is then outside the empty objects_.
  if (row < 0 || row >= static_cast<int>(objects_.size())) return;
  // Copied, because an Update during the handler clears objects_.
  const ObjectRef object = objects_[row];
  // Held here: the handler may open windows that search again.
  const std::shared_ptr<const SearchableSky> names = names_;
  completer_->popup()->hide();
  chosen_(names->Sky, object);
}

}  // namespace kestrava
