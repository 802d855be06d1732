/*
 * Shows the scene library in a window of its own and moves scenes between it and the editor. The
 * library's model passes through a search filter to the list; a change of row or selection leads
 * to ShowSelected, which feeds the preview and switches the load button. The window reaches the
 * editor only through the LibraryHost callbacks and asks them anew each time, so Refresh has to
 * run when the editor's state may have changed. Adding a scene writes a new JSON file into the
 * library folder and then has the library scan again.
 */
#include "app/library/SceneLibraryWindow.h"

#include "app/SceneWords.h"
#include "app/library/ScenePreview.h"
#include "scene/FileError.h"
#include "scene/SceneFile.h"
#include "scene/SceneJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <array>
#include <cerrno>

namespace nubi {

// Turns " A/B " into "A_B.json", and into "A_B 2.json" when the first is taken. It only picks a
// name and creates nothing.
QString NewLibraryFileName(const QString& folder, const QString& name) {
    QString base;
    // Trimming comes first, so a name of nothing but spaces counts as empty below.
    for (const QChar c : name.trimmed()) {
        // Characters that some file system or shell takes for something else.
        const bool unsafe = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        base += unsafe ? QLatin1Char('_') : c;
    }
    // An empty name becomes "Scene" and ".mix" becomes "Scene.mix"; a leading dot would hide the
    // file on Unix systems.
    if (base.isEmpty() || base.startsWith(QLatin1Char('.'))) base.prepend(QStringLiteral("Scene"));
    const QDir dir(folder);
    QString candidate = dir.filePath(base + QStringLiteral(".json"));
    // Counts up from 2 until no file or folder has the name, so an existing scene is not
    // overwritten.
    for (int number = 2; QFileInfo::exists(candidate); ++number)
        candidate = dir.filePath(QStringLiteral("%1 %2.json").arg(base).arg(number));
    return candidate;
}

// The library and the notes are kept as references and must outlive the window. The final Refresh
// already calls the host, so its currentScene has to be set by then.
SceneLibraryWindow::SceneLibraryWindow(SceneLibrary& library, const NoteNames& notes, LibraryHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), library_(library), notes_(notes), host_(std::move(host)) {
    setObjectName(QStringLiteral("SceneLibrary"));
    setWindowTitle(QCoreApplication::translate("nubi::SceneLibraryWindow", "Scene Library"));
    // The list shows the filter, not the model: its row numbers change with search and sorting and
    // must be mapped back before they index the library.
    filter_.setSourceModel(&library_.Model());

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("LibrarySearch"));
    search_->setPlaceholderText(QCoreApplication::translate("nubi::SceneLibraryWindow", "Search scene and file names"));
    search_->setAccessibleName(QCoreApplication::translate("nubi::SceneLibraryWindow", "Search"));
    search_->setClearButtonEnabled(true);

    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("LibraryList"));
    list_->setAccessibleName(QCoreApplication::translate("nubi::SceneLibraryWindow", "Scenes"));
    list_->setModel(&filter_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setDragEnabled(true);
    list_->setDragDropMode(QAbstractItemView::DragOnly);
    list_->setSortingEnabled(true);
    // Must follow setSortingEnabled, which sorts at once by the header's current column.
    list_->sortByColumn(-1, Qt::AscendingOrder);  // the scan's order until a header is clicked
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->horizontalHeader()->setSectionResizeMode(SceneLibraryModel::NameColumn, QHeaderView::ResizeToContents);
    // Lets eventFilter take Return and Enter before the list sees them.
    list_->installEventFilter(this);

    preview_ = new ScenePreview(notes, this);
    preview_->setObjectName(QStringLiteral("LibraryPreview"));

    folderText_ = new QLabel(this);
    // Plain text, so that a folder name with angle brackets is not read as markup.
    folderText_->setTextFormat(Qt::PlainText);
    folder_ = new QPushButton(QCoreApplication::translate("nubi::SceneLibraryWindow", "&Folder..."), this);
    load_ = new QPushButton(this);
    load_->setObjectName(QStringLiteral("LoadIntoScene"));
    add_ =
        new QPushButton(QCoreApplication::translate("nubi::SceneLibraryWindow", "&Add Current Scene to Library"), this);
    add_->setObjectName(QStringLiteral("AddCurrentScene"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderText_, 1);
    folderRow->addWidget(folder_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(add_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    layout->addWidget(preview_);
    layout->addLayout(folderRow);
    layout->addLayout(buttons);
    resize(760, 640);

    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { filter_.SetSearch(text); });
    // The current row, not a click: the arrow keys preview as they move.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SceneLibraryWindow::ShowSelected);
    // A row can be deselected while it stays the current one, which currentRowChanged does not
    // tell. Both connections need the selection model that setModel created above.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SceneLibraryWindow::ShowSelected);
    connect(list_, &QTableView::doubleClicked, this, &SceneLibraryWindow::LoadSelected);
    connect(load_, &QPushButton::clicked, this, &SceneLibraryWindow::LoadSelected);
    connect(add_, &QPushButton::clicked, this, &SceneLibraryWindow::AddCurrentScene);
    connect(folder_, &QPushButton::clicked, this, &SceneLibraryWindow::ChangeFolder);
    // A scan can change or remove the scene on show, so preview and button are worked out again.
    connect(&library_, &SceneLibrary::Scanned, this, &SceneLibraryWindow::ShowSelected);
    // Return in the search field goes to the list.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        list_->setFocus();
        // Keeps a selection that is already there; otherwise the first match is taken, if the
        // search left one.
        if (!SelectedScene() && filter_.rowCount() > 0) list_->selectRow(0);
    });
    Refresh();
}

// The pointer leads into the library's model, so callers use it at once and do not keep it across
// a scan.
const LibraryScene* SceneLibraryWindow::SelectedScene() const {
    const QModelIndex current = list_->currentIndex();
    // The current index survives a deselection, so being current is not enough to count as
    // selected.
    if (!current.isValid() || !list_->selectionModel()->isRowSelected(current.row(), {})) return nullptr;
    return &library_.Model().Scene(filter_.mapToSource(current).row());
}

// Safe to call at any time after construction: it reads the host and the library afresh and keeps
// nothing of the answers.
void SceneLibraryWindow::Refresh() {
    load_->setText(
        QCoreApplication::translate("nubi::SceneLibraryWindow", "&Load into Scene %1").arg(host_.currentScene()));
    folderText_->setText(QDir::toNativeSeparators(library_.Folder()));
    ShowSelected();
}

bool SceneLibraryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LoadSelected();
            // Ends the event here, so that the list does not act on the same key as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The editor's scene and display mode may have changed while another window was active.
void SceneLibraryWindow::changeEvent(QEvent* event) {
    // The event comes on losing activation too; only gaining it needs fresh values.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
    QWidget::changeEvent(event);
}

void SceneLibraryWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

// A scene with an error text stays selectable in the list, but its record is neither previewed nor
// offered for loading.
void SceneLibraryWindow::ShowSelected() {
    const LibraryScene* scene = SelectedScene();
    const bool usable = scene && scene->error.isEmpty();
    load_->setEnabled(usable);
    if (usable)
        preview_->ShowScene(scene->record, host_.displayMode());
    else
        preview_->Clear();
}

void SceneLibraryWindow::LoadSelected() {
    const LibraryScene* scene = SelectedScene();
    // Checked again because a double click and the Return key come here without passing the
    // disabled button.
    if (!scene || !scene->error.isEmpty()) return;
    host_.load(host_.currentScene(), scene->record);
}

// Takes the editor's current scene, not the one selected in the list. A FileError on the way is
// reported and leaves before the rescan.
void SceneLibraryWindow::AddCurrentScene() {
    const SceneRecord record = host_.currentRecord();
    const std::string_view name = NameOf(record);
    const QString folder = library_.Folder();
    try {
        // mkpath succeeds when the folder exists already, so this creates it on first use. It
        // gives no reason for a failure, hence the fixed EACCES, thrown so that the one handler
        // below reports it too.
        if (!QDir().mkpath(folder)) throw FileError(EACCES, QFileInfo(folder).filesystemFilePath());
        const QString file = NewLibraryFileName(folder, QString::fromLatin1(name.data(), qsizetype(name.size())));
        // The span covers just the local record, so the file holds a single scene.
        const std::string text = ScenesToJson(std::span<const SceneRecord>(&record, 1), notes_);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        ReplaceFileContent(std::span<const std::uint8_t>(bytes, text.size()), QFileInfo(file).filesystemFilePath(),
                           false);
    } catch (const FileError& error) {
        host_.report(FileErrorWords(error));
        return;
    }
    library_.Rescan();
}

void SceneLibraryWindow::ChangeFolder() {
    const QString folder = host_.chooseFolder(library_.Folder());
    if (folder.isEmpty()) return;
    library_.SetFolder(folder);
    // Needed for the folder's label, which the Scanned connection does not update.
    Refresh();
}

}  // namespace nubi
