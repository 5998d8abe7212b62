#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

void WindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    WriteTable("MirdaA.dat", "T01K\n5,70\n180,99\nP01M\n144,33\n");
    WriteTable("MirdaC.dat", "T01K\n5,60\n");
}

void WindowTest::TearDown() {
    window_.reset();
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

void WindowTest::OpenWindow() {
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    window_ = std::make_unique<TForm1>(std::move(prompts), folder_.path().toStdString() + "/");
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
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
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // The test library types only ASCII keys; other text arrives as the input method would.
    bool ascii = true;
    for (const QChar c : text) {
        ascii = ascii && c.unicode() < 0x80;
    }
    if (ascii) {
        QTest::keyClicks(field, text);
    } else {
        field->insert(text);
    }
    QTest::keyClick(field, Qt::Key_Return);
}
