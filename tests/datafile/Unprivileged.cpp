#include "Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

int RunUnprivileged(const std::function<int()>& subject) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 ||
                               setresgid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0 ||
                               setresuid(UnprivilegedId, UnprivilegedId, UnprivilegedId) != 0)) {
            _exit(125);
        }
        _exit(subject());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

void GiveToSubject(const char* path) {
    if (geteuid() == 0) {
        (void)!chown(path, UnprivilegedId, UnprivilegedId);
    }
}
