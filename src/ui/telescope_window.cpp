/*
 * Builds a window that runs a mount and a camera through a shared TelescopeControl and solves
 * pictures in the background. Clicks become calls on the control; its answers come back as the
 * Changed signal, upon which ShowSnapshot redraws the fields from the current snapshot. A picture,
 * chosen from disk or just exposed, goes through SolvePicture to a BackgroundSolve on another
 * thread, whose result is queued back to ShowSolveResult on the window's own. A successful result
 * leaves its centre in solvedCentre_, which Sync hands to the control. The server's address and
 * the chosen devices live in the ObservingStore and are updated when the user connects.
 */
#include "ui/telescope_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QFileInfo>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "devices/camera_frame.h"
#include "devices/sky_positions.h"
#include "solving/fits_header.h"
#include "solving/plate_solution.h"
#include "ui/program_icon.h"

namespace kestrava {

namespace {

// Lines of drivers' messages kept in the log.
constexpr int kLogLines = 200;

// "05h35m17.3s +22°00′52″": a place to a tenth of a second of time and a
// whole second of arc.
QString PlaceText(double raHours, double decDeg) {
  // Rounding to whole tenths before the split lets a carry run through all the fields: 23.99999 h
  // is 863999.64 tenths, rounds to 864000 and wraps to 00h00m00.0s, not to 60.0 s or 24 h. 5.58814
  // h gives 201173 tenths: 5 h (180000), 35 min (21000) and 17.3 s. Hours must not be negative, as
  // fmod keeps the sign.
  const double tenths = std::round(raHours * 36000);
  const long raTenths = static_cast<long>(std::fmod(tenths, 24 * 36000.0));
  // The size is split without its sign, which is added from decDeg: −0.5° has zero whole degrees,
  // and a zero could not carry the minus of -00°30′00″.
  const long decSeconds = std::lround(std::fabs(decDeg) * 3600);
  return QString::asprintf("%02ldh%02ldm%04.1fs  %c%02ld°%02ld′%02ld″", raTenths / 36000,
                           raTenths / 600 % 60, (raTenths % 600) / 10.0, decDeg < 0 ? '-' : '+',
                           decSeconds / 3600, decSeconds / 60 % 60, decSeconds % 60);
}

// Staleness is told only while the link is up; a lost or closed link has its own text whatever the
// flag says. The limit becomes seconds as a double, so 1500 ms reads 1.5 and is not cut to 1.
QString LinkText(const DevicesSnapshot& snapshot, std::chrono::milliseconds staleAfter) {
  switch (snapshot.Link) {
    case LinkStatus::Connected:
      if (!snapshot.Stale) return QStringLiteral("connected");
      return QStringLiteral("stale: the server has not answered for over %1 s")
          .arg(std::chrono::duration<double>(staleAfter).count());
    case LinkStatus::Lost:
      return QStringLiteral("lost: the server went away");
    case LinkStatus::Disconnected:
      break;
  }
  return QStringLiteral("not connected");
}

// Without a device name or a connection the motion flags are left out. Otherwise slewing and
// tracking are told either way, and parked and refused only when set, as in "Mount: still, not
// tracking, parked".
QString StateText(const MountState& mount) {
  if (mount.Device.empty()) return QStringLiteral("no mount");
  if (!mount.Connected) return QStringLiteral("%1: not connected").arg(mount.Device.c_str());
  QStringList state;
  state << (mount.Slewing ? QStringLiteral("slewing") : QStringLiteral("still"));
  state << (mount.Tracking ? QStringLiteral("tracking") : QStringLiteral("not tracking"));
  if (mount.Parked) state << QStringLiteral("parked");
  if (mount.Refused) state << QStringLiteral("last request refused");
  return QString::fromStdString(mount.Device) + ": " + state.join(QStringLiteral(", "));
}

// Hands back the same pointer with its own type, so a control can be made, named and stored in its
// member in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

// The order matters: BuildControls sets the starting values before Connect attaches the handlers,
// so filling them in sends nothing to the control, and ShowSnapshot writes to labels that must
// exist by then. The control, the store and the sink are held by reference and must outlive the
// window.
TelescopeWindow::TelescopeWindow(TelescopeControl& control, ObservingStore& store,
                                 MessageSink& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), control_(control), store_(store), messages_(messages) {
  // Closing deletes the object, so it has to be made with new, and a plain pointer to it dangles
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TelescopeWindow"));
  setWindowTitle(QStringLiteral("Telescope"));
  setWindowIcon(ProgramIcon());
  BuildControls();
  Connect();
  ShowSnapshot();
}

// Cancels a solve in progress and waits for its thread, which has then
// killed the solver, before the window goes.
TelescopeWindow::~TelescopeWindow() = default;

// The controls are made without a parent and get one when the layouts are installed on the window
// at the end. Qt then deletes them with it; the members own nothing.
void TelescopeWindow::BuildControls() {
  const TelescopeServer& server = store_.State().Telescope;
  host_ = Named(new QLineEdit(QString::fromStdString(server.Host)), "TelescopeHost");
  port_ = Named(new QSpinBox, "TelescopePort");
  // The range goes first: a spin box starts with 0 to 99 and would clamp a stored port such as
  // 5000 to 99.
  port_->setRange(1, 65535);
  port_->setValue(server.Port);
  mount_ = Named(new QComboBox, "TelescopeMount");
  camera_ = Named(new QComboBox, "TelescopeCamera");
  // The boxes are still empty here, so this is the one call in which the stored names decide the
  // choice.
  FillDevices(mount_, kMountInterface, server.Mount);
  FillDevices(camera_, kCameraInterface, server.Camera);
  connect_ = Named(new QPushButton(QStringLiteral("Connect")), "TelescopeConnect");
  disconnect_ = Named(new QPushButton(QStringLiteral("Disconnect")), "TelescopeDisconnect");
  link_ = Named(new QLabel, "TelescopeLink");
  j2000_ = Named(new QLabel, "TelescopeJ2000");
  ofDate_ = Named(new QLabel, "TelescopeOfDate");
  state_ = Named(new QLabel, "TelescopeState");
  frame_ = Named(new QLabel, "TelescopeFrame");
  tracking_ = Named(new QCheckBox(QStringLiteral("Tracking")), "TelescopeTracking");
  park_ = Named(new QPushButton(QStringLiteral("Park")), "TelescopePark");
  unpark_ = Named(new QPushButton(QStringLiteral("Unpark")), "TelescopeUnpark");
  abort_ = Named(new QPushButton(QStringLiteral("Abort (Esc)")), "TelescopeAbort");
  follow_ = Named(new QCheckBox(QStringLiteral("The chart follows the mount")), "TelescopeFollow");
  follow_->setChecked(control_.ChartFollows);
  solvePicture_ = Named(new QPushButton(QStringLiteral("Solve picture…")), "TelescopeSolve");
  capture_ = Named(new QPushButton(QStringLiteral("Capture and solve")), "TelescopeCapture");
  exposure_ = Named(new QDoubleSpinBox, "TelescopeExposure");
  exposure_->setRange(0.001, 3600);
  exposure_->setDecimals(3);
  exposure_->setValue(1);
  exposure_->setSuffix(QStringLiteral(" s"));
  binning_ = Named(new QSpinBox, "TelescopeBinning");
  binning_->setRange(1, 16);
  binning_->setPrefix(QStringLiteral("bin "));
  cancelSolve_ = Named(new QPushButton(QStringLiteral("Cancel")), "TelescopeCancelSolve");
  syncSolved_ = Named(new QPushButton(QStringLiteral("Sync")), "TelescopeSyncSolved");
  solving_ = Named(new QProgressBar, "TelescopeSolving");
  // Busy without a measure: the solver tells no progress.
  solving_->setRange(0, 0);
  solving_->setVisible(false);
  // Both stay off until there is something to act on: SolvePicture turns Cancel on, and the first
  // successful result turns Sync on.
  cancelSolve_->setEnabled(false);
  syncSolved_->setEnabled(false);
  solved_ = Named(new QLabel(QStringLiteral("-")), "TelescopeSolved");
  solved_->setWordWrap(true);
  log_ = Named(new QPlainTextEdit, "TelescopeLog");
  log_->setReadOnly(true);
  log_->setMaximumBlockCount(kLogLines);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Server"), host_);
  form->addRow(QStringLiteral("Port"), port_);
  form->addRow(QStringLiteral("Mount"), mount_);
  form->addRow(QStringLiteral("Camera"), camera_);
  auto* linkButtons = new QHBoxLayout;
  linkButtons->addWidget(connect_);
  linkButtons->addWidget(disconnect_);
  form->addRow(linkButtons);
  form->addRow(QStringLiteral("Link"), link_);
  form->addRow(QStringLiteral("J2000"), j2000_);
  form->addRow(QStringLiteral("Of date"), ofDate_);
  form->addRow(QStringLiteral("State"), state_);
  form->addRow(QStringLiteral("Camera frame"), frame_);
  auto* mountButtons = new QHBoxLayout;
  mountButtons->addWidget(tracking_);
  mountButtons->addWidget(park_);
  mountButtons->addWidget(unpark_);
  mountButtons->addWidget(abort_);
  form->addRow(mountButtons);
  form->addRow(follow_);
  auto* solveButtons = new QHBoxLayout;
  solveButtons->addWidget(solvePicture_);
  solveButtons->addWidget(solving_);
  solveButtons->addWidget(cancelSolve_);
  solveButtons->addWidget(syncSolved_);
  form->addRow(solveButtons);
  auto* captureRow = new QHBoxLayout;
  captureRow->addWidget(exposure_);
  captureRow->addWidget(binning_);
  captureRow->addWidget(capture_);
  form->addRow(QStringLiteral("Exposure"), captureRow);
  form->addRow(QStringLiteral("Solved"), solved_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(log_);
}

void TelescopeWindow::Connect() {
  connect(connect_, &QPushButton::clicked, this, &TelescopeWindow::ConnectToServer);
  connect(disconnect_, &QPushButton::clicked, this, [this] { control_.Disconnect(); });
  // clicked comes from the user alone, while toggled also follows setChecked. ShowSnapshot sets
  // this box from the mount's state, and with toggled such an update would go back to the control
  // as a new request.
  connect(tracking_, &QCheckBox::clicked, this, [this](bool on) { control_.SetTracking(on); });
  connect(park_, &QPushButton::clicked, this, [this] { control_.Park(true); });
  connect(unpark_, &QPushButton::clicked, this, [this] { control_.Park(false); });
  connect(abort_, &QPushButton::clicked, this, [this] { control_.Abort(); });
  connect(follow_, &QCheckBox::toggled, this, [this](bool on) { control_.ChartFollows = on; });
  connect(solvePicture_, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Solve picture"), QString(),
        QStringLiteral("Pictures (*.fits *.fit *.fts *.jpg *.jpeg *.png)"));
    // A cancelled dialog gives an empty name, and nothing is solved.
    if (!file.isEmpty()) SolvePicture(file);
  });
  connect(capture_, &QPushButton::clicked, this, [this] {
    // Off until the control calls back, so the window asks for one exposure at a time; both
    // outcomes turn it on again.
    capture_->setEnabled(false);
    solved_->setText(QStringLiteral("exposing…"));
    control_.Capture(exposure_->value(), binning_->value(),
                     [this](std::optional<std::filesystem::path> file) {
                       // On again before the solve begins, so the next exposure can run meanwhile.
                       // If its picture comes before the solve has ended, SolvePicture replaces
                       // that solve.
                       capture_->setEnabled(true);
                       if (file) {
                         SolvePicture(QString::fromStdString(file->string()));
                       } else {
                         solved_->setText(QStringLiteral("no picture was taken"));
                       }
                     });
  });
  connect(cancelSolve_, &QPushButton::clicked, this, [this] {
    // solve_ is null before the first picture. Cancelling changes no control here; the progress
    // bar and this button are reset in ShowSolveResult.
    if (solve_) solve_->Cancel();
  });
  connect(syncSolved_, &QPushButton::clicked, this, [this] {
    if (solvedCentre_) control_.SyncTo(*solvedCentre_);
  });
  // With the window as receiver, Qt drops these connections when it is destroyed, while the
  // control lives on.
  connect(&control_, &TelescopeControl::Changed, this, &TelescopeWindow::ShowSnapshot);
  connect(&control_, &TelescopeControl::DeviceMessage, this,
          [this](const QString& device, const QString& text) {
            log_->appendPlainText(device + ": " + text);
          });
}

// The choice goes into the store and is saved before the link is tried, so it is kept even when
// the server does not answer. The entry for the server's first device has empty data and is stored
// as an empty name.
void TelescopeWindow::ConnectToServer() {
  TelescopeServer& server = store_.State().Telescope;
  server = {host_->text().trimmed().toStdString(), port_->value(),
            mount_->currentData().toString().toStdString(),
            camera_->currentData().toString().toStdString()};
  store_.SaveConf(messages_);
  control_.Connect(server);
}

// Rebuilds the box from the devices now known while keeping its choice. `chosen` counts only for
// an empty box: after the first fill there is at least the "(the first of the server)" entry, and
// the current choice wins, which is why ShowSnapshot can pass an empty name.
void TelescopeWindow::FillDevices(QComboBox* box, unsigned interface, const std::string& chosen) {
  // Read before clear(), which would lose the current choice.
  const QString kept =
      box->count() > 0 ? box->currentData().toString() : QString::fromStdString(chosen);
  box->clear();
  box->addItem(QStringLiteral("(the first of the server)"), QString());
  for (const DeviceInfo& device : control_.Snapshot().Devices) {
    // Interfaces is a set of bits, so a device that has both the mount's and the camera's bit is
    // offered in both boxes.
    if ((device.Interfaces & interface) == 0) continue;
    const QString name = QString::fromStdString(device.Name);
    box->addItem(name, name);
  }
  // A device chosen before stays chosen while its server is away.
  if (!kept.isEmpty() && box->findData(kept) < 0) box->addItem(kept, kept);
  // findData gives -1 when nothing matches; max turns that into the first entry.
  box->setCurrentIndex(std::max(0, box->findData(kept)));
}

// Runs once from the constructor and then on each Changed signal, and redraws from the snapshot
// without remembering what was shown before.
void TelescopeWindow::ShowSnapshot() {
  const DevicesSnapshot& snapshot = control_.Snapshot();
  FillDevices(mount_, kMountInterface, {});
  FillDevices(camera_, kCameraInterface, {});
  link_->setText(LinkText(snapshot, control_.StaleAfter));
  const MountState& mount = snapshot.Mount;
  // A connected mount may not have told its place yet; a dash is then shown in place of
  // meaningless numbers.
  const bool known = mount.Connected && mount.HasPosition;
  // Marks the numbers a silent server may no longer hold.
  const QString stale = snapshot.Stale ? QStringLiteral("  (stale)") : QString();
  j2000_->setText(known ? PlaceText(mount.J2000.RaHours(), mount.J2000.Dec) + stale
                        : QStringLiteral("-"));
  ofDate_->setText(known ? PlaceText(mount.OfDate.RaHours, mount.OfDate.DecDeg) + stale
                         : QStringLiteral("-"));
  state_->setText(StateText(mount) + stale);
  // Greyed as well, so that frozen numbers do not pass for live ones.
  for (QLabel* label : {j2000_, ofDate_, state_}) label->setEnabled(!snapshot.Stale);
  tracking_->setChecked(mount.Tracking);
  // A stale link still counts as connected, so Abort and the other mount buttons stay usable while
  // the server is silent.
  const bool linked = snapshot.Link == LinkStatus::Connected;
  for (QWidget* control : {static_cast<QWidget*>(tracking_), static_cast<QWidget*>(park_),
                           static_cast<QWidget*>(unpark_), static_cast<QWidget*>(abort_)}) {
    control->setEnabled(linked && mount.Connected);
  }
  disconnect_->setEnabled(linked);
  // Both the mark and its frame may be absent, so each is tested before the sizes are read.
  const std::optional<MountMark>& mark = control_.Mark();
  frame_->setText(mark && mark->CameraFrame
                      ? QString::asprintf("%.4f° × %.4f°", mark->CameraFrame->WidthDeg,
                                          mark->CameraFrame->HeightDeg)
                      : QStringLiteral("-"));
}

// Gathers what is known into hints, then replaces any running solve. The old one is destroyed
// before the new one is made; a plain assignment to solve_ would start the new solve while the old
// still existed.
void TelescopeWindow::SolvePicture(const QString& file) {
  SolveRequest request = SystemSolveRequest(file.toStdString(), std::getenv("PATH"));
  const DevicesSnapshot& snapshot = control_.Snapshot();
  const auto focal = ChooseFocalLength(snapshot.Camera.FocalLengthMm,
                                       snapshot.Mount.FocalLengthMm,
                                       store_.State().Optics.Kit.TelescopeFocalMm);
  // The scale needs both a sensor and a focal length; lacking either, the request keeps its scale
  // as SystemSolveRequest made it. Binning widens the pixel: 3.8 µm at bin 2 counts as 7.6 µm.
  if (snapshot.Camera.Sensor && focal) {
    request.Scale = ScaleHintFromOptics(
        *focal, snapshot.Camera.Sensor->PixelWidthMicrons * PictureBinning(request.Picture));
  }
  if (snapshot.Mount.HasPosition) request.Position = PositionHint{snapshot.Mount.J2000, 5};
  // A solve in progress gives way to the new one.
  solve_.reset();
  solving_->setVisible(true);
  cancelSolve_->setEnabled(true);
  solved_->setText(QStringLiteral("solving %1…").arg(QFileInfo(file).fileName()));
  // The result comes on the solve's thread and is shown on the window's.
  solve_ = std::make_unique<BackgroundSolve>(request, [this](SolveResult result) {
    // Queued, so that the labels are touched on the window's thread alone. The result is moved
    // into the call because it is shown after this callback has returned, and Qt discards the call
    // if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result)] { ShowSolveResult(result); },
        Qt::QueuedConnection);
  });
}

// A failure shows its message and returns early, leaving solvedCentre_ and the Sync button as they
// were, so Sync goes on using the last centre that was found.
void TelescopeWindow::ShowSolveResult(const SolveResult& result) {
  solving_->setVisible(false);
  cancelSolve_->setEnabled(false);
  if (!result.Solution) {
    solved_->setText(QString::fromStdString(result.Message));
    return;
  }
  const PlateSolution& solution = *result.Solution;
  solvedCentre_ = solution.Centre;
  QString text = PlaceText(solution.Centre.RaHours(), solution.Centre.Dec) +
                 QString::asprintf("  PA %.1f°  %.2f″/px  %.2f° × %.2f°  in %.1f s",
                                   solution.PositionAngleDeg, solution.PixelScaleArcsec,
                                   solution.FieldWidthDeg, solution.FieldHeightDeg,
                                   result.Seconds);
  // The distance is to the mount's place when the result is shown, not when the picture was taken,
  // so a mount moved meanwhile gives a different figure. Degrees become arcminutes: 0.25° reads
  // 15.0′.
  const MountState& mount = control_.Snapshot().Mount;
  if (mount.Connected && mount.HasPosition) {
    text += QString::asprintf("; the mount is %.1f′ off",
                              SeparationDeg(mount.J2000, solution.Centre) * 60);
  }
  solved_->setText(text);
  syncSolved_->setEnabled(true);
  control_.ShowSolved(SolvedFrame{solution.Centre,
                                  FrameSize{solution.FieldWidthDeg, solution.FieldHeightDeg},
                                  solution.PositionAngleDeg});
}

}  // namespace kestrava
