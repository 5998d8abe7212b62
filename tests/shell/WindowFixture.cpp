/*
 * Runs a real main window against a temporary folder, so that tests drive it through its own
 * controls. SetUp writes the conversion tables and settings before any window exists and makes a
 * work folder current. ShowWindow then builds the window around scripted prompts, and OpenWindow
 * also waits until it can take keys. The window owns the prompts, so prompts_ is valid only while
 * window_ holds that window.
 */
#include "WindowFixture.h"

#include "graphics/QtBoundary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

void WindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    // Raw score 5 converts differently in the two tables, so a result shows which one was read.
    WriteTable("MirdaA.dat", "T01K\n5,70\n180,99\nP01M\n144,33\n");
    WriteTable("MirdaC.dat", "T01K\n5,60\n");
    WriteTable("mirda.ini", "[Window]\nLeft=40\nTop=30\nWidth=800\nHeight=600\nStatus=0\n");
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("作業")));
    previousDirectory_ = QDir::currentPath();
    // Files saved under relative names land here, apart from the tables; one test lists this
    // folder and expects only the data file.
    ASSERT_TRUE(QDir::setCurrent(folder_.path() + QStringLiteral("/作業")));
}

void WindowTest::TearDown() {
    // The window goes first, while relative names still resolve inside the temporary folder.
    window_.reset();
    QDir::setCurrent(previousDirectory_);
}

std::string WindowTest::SettingsPath() const {
    return TablePath("mirda.ini");
}

std::string WindowTest::WorkPath(const char* fileName) const {
    return folder_.path().toStdString() + "/作業/" + fileName;
}

std::string WindowTest::TablePath(const char* fileName) const {
    return folder_.path().toStdString() + "/" + fileName;
}

void WindowTest::WriteTable(const char* fileName, const std::string& text) {
    QFile file(QString::fromStdString(TablePath(fileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

void WindowTest::RemoveTable(const char* fileName) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(TablePath(fileName))));
}

void WindowTest::OpenWindow(std::function<int(QDialog&)> startDialog) {
    ShowWindow(std::move(startDialog));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // A large file given at start-up is read once the window is painted.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->StartingFileWaits(); }));
}

void WindowTest::ShowWindow(std::function<int(QDialog&)> startDialog) {
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    // Queued before show(), because the start-up dialog takes it; 0 is QDialog::Rejected. When a
    // starting file opens instead, the answer stays queued, and a test checks that.
    prompts_->DialogAnswers.push_back(startDialog ? std::move(startDialog)
                                                  : [](QDialog&) { return 0; });
    window_ =
        std::make_unique<TForm1>(std::move(prompts), Path(folder_.path().toStdString() + "/"));
    window_->SetSettingsFile(Path(SettingsPath()));
    if (!startingFile_.Empty()) {
        window_->SetStartingFile(startingFile_, startingFileTiming_);
    }
    window_->show();
    window_->activateWindow();
}

void WindowTest::WaitForPictures() {
    EXPECT_EVENTUALLY(!window_->PicturesWait());
}

QString WindowTest::FocusedName() const {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(none)");
}

void WindowTest::Focus(const char* controlName) {
    Find<QWidget>(controlName)->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(FocusedName(), QString::fromLatin1(controlName));
}

void WindowTest::TypeAndEnter(const char* fieldName, const QString& text) {
    Focus(fieldName);
    auto* field = Find<QLineEdit>(fieldName);
    // Clearing first means that an empty text still empties the field before Return.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // The test library types only ASCII keys; other text arrives as the input method would.
    bool ascii = true;
    for (const QChar c : text) {
        // One character beyond ASCII sends the whole text through insert(): "2" (U+0032) is typed,
        // "二" (U+4E8C) is inserted.
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        QTest::keyClicks(field, text);
    } else {
        field->insert(text);
    }
    QTest::keyClick(field, Qt::Key_Return);
}
