/*
 * Adds the export and print commands to the window's file menu and carries them out. Both take a
 * snapshot of the window's state, ask for the choices in the same dialog and build a SheetSource;
 * export then writes files through ExportSheet, while print paints through a preview. The paper
 * chosen for an export is kept and becomes the paper of later prints, whose dialog has no paper
 * box. The rows of the dialog's combo boxes stand directly for scene, layout and mode numbers, so
 * their order matters.
 */
#include "app/sheet/SheetCommands.h"

#include "app/ErrorReport.h"
#include "app/SceneWords.h"
#include "scene/CaptionText.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

// Resources of a static library are registered by hand.
static void RegisterSheetPictures() { Q_INIT_RESOURCE(pictures); }

namespace nubi {
namespace {

QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A scene file not yet saved has an empty path and gets the translated word instead.
QString ShownFileName(const QString& path) {
    return path.isEmpty() ? QCoreApplication::translate("nubi::SheetCommands", "Untitled") : QFileInfo(path).fileName();
}

// The sheet's choices as the combo boxes list them.
enum SceneChoice { AllScenesChoice = 4 };
// The values here and above are combo box rows. Scenes 1 to 4 take rows 0 to 3, so the row for all
// scenes is 4; the layout rows must match the order of the addItems call in the dialog.
enum LayoutChoice { OnOnePage = 0, PageEach = 1 };

}  // namespace

// The registration helper stands outside the namespace because Q_INIT_RESOURCE cannot be used
// inside one. It must run before the ":/" path is opened, or the picture would not be found and
// the image would be null.
QImage SheetPicture() {
    RegisterSheetPictures();
    return QImage(QStringLiteral(":/pictures/device.jpg"));
}

// Only the US system gives Letter; the British imperial system gets A4 like the metric one.
QPageSize LocalPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

void PrintSheet(QPrinter& printer, const SheetSource& source, const SheetOptions& options) {
    // The sheet keeps its own margins from the paper's edge.
    printer.setFullPage(true);
    // The page setting above comes first, so that it already holds when the painter starts the
    // print job.
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    // Converts sheet units to the printer's dots. At 600 dpi the scale is 2, and an A4 landscape
    // page of about 7016 x 4961 dots is laid out as about 3508 x 2480 units.
    const double scale = printer.resolution() / double(SheetDotsPerInch);
    const QSizeF page = QSizeF(printer.pageLayout().fullRectPixels(printer.resolution()).size()) / scale;
    const std::vector<std::vector<int>> pages = SheetPages(options);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page is already open when painting begins, so four pages need three calls.
        if (i > 0) printer.newPage();
        // Saving and restoring undoes the scale after each page. Without it the factors would
        // multiply: a scale of 2 would become 4 on the second page.
        painter.save();
        painter.scale(scale, scale);
        PaintSheetPage(painter, page, source, options, pages[i]);
        painter.restore();
    }
}

// With choosePaper false the dialog has no paper box, and Options returns the paper passed in
// through `initial`.
SheetDialog::SheetDialog(const SceneBank& bank, const SheetOptions& initial, bool choosePaper, QWidget* parent)
    : QDialog(parent), paperOfPrinter_(initial.paper) {
    setWindowTitle(choosePaper ? QCoreApplication::translate("nubi::SheetCommands", "Export Sheet")
                               : QCoreApplication::translate("nubi::SheetCommands", "Print"));
    auto* form = new QFormLayout(this);

    scenes_ = new QComboBox(this);
    scenes_->setObjectName(QStringLiteral("SheetScenes"));
    for (int n = 1; n <= SceneCount; ++n)
        scenes_->addItem(
            QCoreApplication::translate("nubi::SheetCommands", "Scene %1: %2").arg(n).arg(Latin1(NameOf(bank[n]))));
    scenes_->addItem(QCoreApplication::translate("nubi::SheetCommands", "All Scenes"));
    // Scenes count from 1 and rows from 0, so scene 3 selects row 2.
    scenes_->setCurrentIndex(initial.scenes == SheetScenes::One ? initial.scene - 1 : AllScenesChoice);
    form->addRow(QCoreApplication::translate("nubi::SheetCommands", "&Scenes"), scenes_);

    layout_ = new QComboBox(this);
    layout_->setObjectName(QStringLiteral("SheetLayout"));
    layout_->addItems({QCoreApplication::translate("nubi::SheetCommands", "Four on one page"),
                       QCoreApplication::translate("nubi::SheetCommands", "A page each")});
    layout_->setCurrentIndex(initial.scenes == SheetScenes::AllPageEach ? PageEach : OnOnePage);
    form->addRow(QCoreApplication::translate("nubi::SheetCommands", "&All Scenes"), layout_);

    mode_ = new QComboBox(this);
    mode_->setObjectName(QStringLiteral("SheetMode"));
    for (std::string_view item : DisplayModeItems) mode_->addItem(SceneWord(item));
    // The row is the mode number itself, because the items were added in mode order.
    mode_->setCurrentIndex(initial.mode);
    form->addRow(QCoreApplication::translate("nubi::SheetCommands", "&Display"), mode_);

    if (choosePaper) {
        paper_ = new QComboBox(this);
        paper_->setObjectName(QStringLiteral("SheetPaper"));
        // Each row carries its page size id as data, which Options turns back into a QPageSize.
        paper_->addItem(QStringLiteral("A4"), int(QPageSize::A4));
        paper_->addItem(QCoreApplication::translate("nubi::SheetCommands", "US Letter"), int(QPageSize::Letter));
        paper_->setCurrentIndex(initial.paper.id() == QPageSize::Letter ? 1 : 0);
        form->addRow(QCoreApplication::translate("nubi::SheetCommands", "&Paper"), paper_);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    // The signal comes only when the row changes, so the call after it sets the state for the row
    // chosen above.
    connect(scenes_, &QComboBox::currentIndexChanged, this, &SheetDialog::UpdateLayoutChoice);
    UpdateLayoutChoice();
}

// The layout matters only for all scenes. Disabling the box keeps its selection, and Options
// ignores it for a single scene.
void SheetDialog::UpdateLayoutChoice() { layout_->setEnabled(scenes_->currentIndex() == AllScenesChoice); }

SheetOptions SheetDialog::Options() const {
    SheetOptions options;
    if (scenes_->currentIndex() == AllScenesChoice) {
        options.scenes = layout_->currentIndex() == PageEach ? SheetScenes::AllPageEach : SheetScenes::AllOnOnePage;
    } else {
        options.scene = scenes_->currentIndex() + 1;
    }
    options.mode = mode_->currentIndex();
    options.paper = paper_ ? QPageSize(QPageSize::PageSizeId(paper_->currentData().toInt())) : paperOfPrinter_;
    return options;
}

// The window is the parent of this object and of both actions, so it deletes them. `state` is kept
// as a function and called at each click, so a command sees the window as it is then.
SheetCommands::SheetCommands(QMainWindow* window, QMenu* fileMenu, QAction* before, Prompts& prompts,
                             std::function<WindowState()> state)
    : QObject(window), window_(window), prompts_(prompts), state_(std::move(state)) {
    ExportSheet1 = new QAction(QCoreApplication::translate("nubi::SheetCommands", "&Export Sheet…"), window);
    ExportSheet1->setObjectName(QStringLiteral("ExportSheet1"));
    Print1 = new QAction(QCoreApplication::translate("nubi::SheetCommands", "&Print…"), window);
    Print1->setObjectName(QStringLiteral("Print1"));
    Print1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Print1->setShortcutContext(Qt::WindowShortcut);
    window->addAction(Print1);  // the shortcut works while the menu is closed
    fileMenu->insertAction(before, ExportSheet1);
    fileMenu->insertAction(before, Print1);
    // ExportSheet reports failure by throwing SheetError, which the click methods do not catch;
    // they run inside RunReported for that reason.
    connect(ExportSheet1, &QAction::triggered, this,
            [this] { RunReported(window_, prompts_, [this] { ExportSheet1Click(); }); });
    connect(Print1, &QAction::triggered, this, [this] { RunReported(window_, prompts_, [this] { Print1Click(); }); });

    exportDialog_.title = QCoreApplication::translate("nubi::SheetCommands", "Export Sheet");
    exportDialog_.filter = QCoreApplication::translate(
        "nubi::SheetCommands", "PDF document (*.pdf);;PNG image, 300 dpi (*.png);;SVG drawing (*.svg)");
    // ExportSheet picks the format by the suffix, so a name typed without one needs this default.
    exportDialog_.defaultSuffix = QStringLiteral("pdf");
    exportDialog_.confirmOverwrite = true;
}

// Copies the pointers to the bank and the note names, not their contents; both must outlive the
// returned source.
SheetSource SheetCommands::Source(const WindowState& state) const {
    SheetSource source;
    source.bank = state.bank;
    source.notes = state.notes;
    source.picture = SheetPicture();
    source.fileName = ShownFileName(state.fileName);
    source.date = QDate::currentDate();
    return source;
}

std::optional<SheetOptions> SheetCommands::AskOptions(const WindowState& state, bool choosePaper) {
    SheetOptions initial;
    initial.scene = state.currentScene;
    // A mode outside the list has no row in the dialog, so the default takes its place.
    initial.mode = state.mode >= 0 && state.mode < DisplayModeCount ? state.mode : DefaultDisplayMode;
    initial.paper = paper_;
    SheetDialog dialog(*state.bank, initial, choosePaper, window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const SheetOptions options = dialog.Options();
    // Reached only after OK, so a cancelled dialog leaves the remembered paper as it was.
    if (choosePaper) paper_ = options.paper;
    return options;
}

void SheetCommands::ExportSheet1Click() {
    const WindowState state = state_();
    const std::optional<SheetOptions> options = AskOptions(state, true);
    if (!options) return;
    // A name is proposed only until one has been chosen; after that the last choice is offered
    // again. "/music/songs.v2.nubi" proposes "/music/songs.v2.pdf", since completeBaseName drops
    // only the last suffix.
    if (exportDialog_.fileName.isEmpty()) {
        const QFileInfo scenes(state.fileName);
        exportDialog_.fileName = state.fileName.isEmpty()
                                     ? QStringLiteral("sheet.pdf")
                                     : scenes.dir().filePath(scenes.completeBaseName() + QStringLiteral(".pdf"));
    }
    const QString chosen = prompts_.SaveFile(window_, exportDialog_);
    if (chosen.isEmpty()) return;
    // Remembered before writing, so the name is offered again even if ExportSheet throws.
    exportDialog_.fileName = chosen;
    const SheetExport written = ExportSheet(chosen, Source(state), *options);
    if (!written.shortened.empty()) {
        // Never cut silently: the sheet shows an ellipsis, and this says where.
        prompts_.Message(
            window_, Prompts::Kind::Information, QCoreApplication::translate("nubi::SheetCommands", "Export Sheet"),
            QCoreApplication::translate("nubi::SheetCommands",
                                        "Some captions are too long for their place on the sheet and end in \u2026."),
            Prompts::Buttons::Ok, DescribeShortened(written.shortened));
    }
}

void SheetCommands::Print1Click() {
    const WindowState state = state_();
    const std::optional<SheetOptions> options = AskOptions(state, false);
    if (!options) return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog was given the same paper_, so the printer's page and the options agree.
    printer.setPageLayout(SheetPageLayout(paper_));
    printer.setDocName(QStringLiteral("Pavox Nubi sheet"));
    const SheetSource source = Source(state);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setObjectName(QStringLiteral("SheetPreview"));
    // The preview may ask for painting more than once, for instance after a change of page setup,
    // and each request paints all pages anew. The lambda holds references to locals, which stay
    // alive because exec() returns only when the preview is closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&source, &options](QPrinter* target) { PrintSheet(*target, source, *options); });
    preview.exec();
}

}  // namespace nubi
