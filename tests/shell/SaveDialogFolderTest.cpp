// Where save dialogs start, decided as the unprivileged user (root writes anywhere, so only a
// user without rights reaches the home folder).
#include "Unprivileged.h"

#include "shell/services/SaveDialogFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

enum Start { InTheFolder, AtHome, Elsewhere };

TEST(SaveDialogFolderTest, AFolderTheUserMayNotWriteGivesWayToTheHomeFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    const struct {
        const char* Name;
        mode_t Mode; // none: the folder is not there
        Start Expected;
    } cases[] = {
        {"春の検査", 0755, InTheFolder},
        {"配布された見本", 0555, AtHome},
        {"消えた組", 0, AtHome},
    };
    for (const auto& c : cases) {
        const QString folder = root.filePath(QString::fromUtf8(c.Name));
        const QByteArray bytes = QFile::encodeName(folder);
        if (c.Mode != 0) {
            ASSERT_TRUE(QDir().mkdir(folder));
            GiveToSubject(bytes.constData());
            ASSERT_EQ(chmod(bytes.constData(), c.Mode), 0);
        }
        const int start = RunUnprivileged([&folder] {
            const QString chosen = SaveDialogFolder(folder);
            return chosen == folder ? InTheFolder : chosen == QDir::homePath() ? AtHome : Elsewhere;
        });
        EXPECT_EQ(start, static_cast<int>(c.Expected)) << c.Name;
    }
}

} // namespace
