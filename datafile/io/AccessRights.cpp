#include "datafile/io/AccessRights.h"

#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// The attributes that hold POSIX ACLs: carried by libacl, never copied as bytes.
constexpr std::string_view AccessAclAttribute = "system.posix_acl_access";
constexpr std::string_view DefaultAclAttribute = "system.posix_acl_default";
constexpr std::string_view UserAttributePrefix = "user.";

struct AclFree {
    void operator()(void* acl) const { acl_free(acl); }
};
using AclHandle = std::unique_ptr<std::remove_pointer_t<acl_t>, AclFree>;

// The rights of a new file where the folder has no default ACL: 0666 less the process's umask
// (read without changing it).
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "Umask:" && status >> word) {
            return static_cast<mode_t>(0666 & ~std::stoul(word, nullptr, 8));
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

// What the system created a file with rights 0666 under the default ACL `acl` would have given
// it: the owner's, the mask's (the owning group's when there is no mask) and the others'
// entries lose the right to execute; named entries stay as the default gives them.
bool MaskAsCreatedFile(acl_t acl) {
    bool hasMask = false;
    acl_entry_t entry = nullptr;
    for (int more = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); more == 1;
         more = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        hasMask = hasMask || (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK);
    }
    for (int more = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); more == 1;
         more = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t rights = nullptr;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &rights) != 0) {
            return false;
        }
        if (tag == ACL_USER_OBJ || tag == ACL_MASK || tag == ACL_OTHER ||
            (tag == ACL_GROUP_OBJ && !hasMask)) {
            if (acl_delete_perm(rights, ACL_EXECUTE) != 0 || acl_set_permset(entry, rights) != 0) {
                return false;
            }
        }
    }
    return true;
}

std::string AclCause(int error) {
    return IoTexts::AclNotKept() + ": " + IoTexts::SystemErrorText(error);
}

// The new file's ACL is the old file's. An ACL's owner and group entries grant whoever owns the
// file: under another owner or group the same entries would let other people read the class,
// and lock the old owner out, so the save is refused then. A file without an extended ACL
// gives the new one none either, whatever the folder's default ACL made it inherit.
std::string KeepAcl(int fd, const Path& target, const struct stat& old) {
    const int extended = acl_extended_file(target.CStr());
    if (extended < 0 && errno != ENOTSUP) {
        return AclCause(errno);
    }
    if (extended != 1) {
        if (acl_extended_fd(fd) != 1) {
            return {};
        }
        const AclHandle plain(acl_from_mode(old.st_mode));
        return plain && acl_set_fd(fd, plain.get()) == 0 ? std::string() : AclCause(errno);
    }
    struct stat now {};
    if (fstat(fd, &now) != 0) {
        return AclCause(errno);
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        return IoTexts::AclNotKept() + IoTexts::AclOwnerNotKept();
    }
    const AclHandle acl(acl_get_file(target.CStr(), ACL_TYPE_ACCESS));
    return acl && acl_set_fd(fd, acl.get()) == 0 ? std::string() : AclCause(errno);
}

// The bytes of a list or a value that a call fills, asked for its size first; nothing, with
// errno set, when the call fails.
template <typename Call> std::optional<std::string> ReadSized(const Call& call) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return std::nullopt;
        }
        std::string bytes(static_cast<size_t>(size), '\0');
        const ssize_t read = call(bytes.data(), bytes.size());
        if (read >= 0) {
            bytes.resize(static_cast<size_t>(read));
            return bytes;
        }
        if (errno != ERANGE) { // ERANGE: the value grew meanwhile
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// "拡張属性 NAME を保てません: " and what the system says; the name is ASCII as the system's and
// the users' attribute names are.
std::string AttributeCause(const std::string& name, int error) {
    return CoreTexts::FormatS(IoTexts::AttributeNotKept(), name) + ": " +
           IoTexts::SystemErrorText(error);
}

// Copies the old file's extended attributes but its ACLs. A user's own attribute (user.*) that
// cannot be copied refuses the save; the others are copied where the system lets this process
// (a security label is often the folder's anyway).
std::string CopyAttributes(int fd, const Path& target) {
    const std::optional<std::string> list = ReadSized(
        [&target](char* bytes, size_t size) { return listxattr(target.CStr(), bytes, size); });
    if (!list) {
        return errno == ENOTSUP ? std::string() : AttributeCause("*", errno);
    }
    for (size_t at = 0; at < list->size();) {
        const std::string name(list->c_str() + at);
        at += name.size() + 1;
        if (name.empty() || name == AccessAclAttribute || name == DefaultAclAttribute) {
            continue;
        }
        const std::optional<std::string> value =
            ReadSized([&target, &name](char* bytes, size_t size) {
                return getxattr(target.CStr(), name.c_str(), bytes, size);
            });
        const bool copied =
            value && fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) == 0;
        if (!copied && name.compare(0, UserAttributePrefix.size(), UserAttributePrefix) == 0) {
            return AttributeCause(name, errno);
        }
    }
    return {};
}

} // namespace

std::string TakeOverAccess(int fd, const Path& target, const struct stat& old) {
    // Owner and group as far as we may set them, else the group alone, else neither.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    std::string cause = KeepAcl(fd, target, old);
    if (cause.empty()) {
        cause = CopyAttributes(fd, target);
    }
    // Last, as chown cuts the set-user-ID and set-group-ID bits; with an ACL the group's bits
    // are its mask, which the old mode holds.
    if (cause.empty() && fchmod(fd, old.st_mode & 07777) != 0) {
        cause = IoTexts::SystemErrorText(errno);
    }
    return cause;
}

std::string GiveNewFileAccess(int fd, const Path& folder) {
    const AclHandle defaults(acl_get_file(folder.Empty() ? "." : folder.CStr(), ACL_TYPE_DEFAULT));
    if (defaults && acl_entries(defaults.get()) > 0) {
        return MaskAsCreatedFile(defaults.get()) && acl_set_fd(fd, defaults.get()) == 0
                   ? std::string()
                   : AclCause(errno);
    }
    return fchmod(fd, NewFileMode()) == 0 ? std::string() : IoTexts::SystemErrorText(errno);
}
