// An SQLite file layer for tests: it wraps the default one and, on demand, fails the way a full
// disk, a write-protected file or a refused open does, so the settings store meets those troubles
// on real files without root or a tiny file system. Installed as the default layer while it lives;
// declare it before any store so that it outlives their connections.
#pragma once

#include <sqlite3.h>

#include <atomic>

namespace vf::test {

class FaultyVfs {
public:
    enum class Fault {
        None,
        DiskFull,       // writes fail with SQLITE_FULL and a -shm index cannot grow, as with ENOSPC
        WriteProtected, // the database opens for reading only, as a mode 444 file does for a user
        WritesRefused,  // every write fails with SQLITE_READONLY, as on a read-only mount
        CannotWrite,    // opening the database for writing fails with SQLITE_CANTOPEN
        CannotOpen,     // every open of the database fails with SQLITE_CANTOPEN
    };

    FaultyVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "vexfold-faulty";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        fault_ = Fault::None;
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    void Set(Fault fault) { fault_ = fault; }

private:
    // The wrapper's file, followed in the same allocation by the real layer's file.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const sqlite3_io_methods* Methods(sqlite3_file* file) { return Real(file)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->base.pMethods = nullptr;
        wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        bool database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
        bool forWriting = (flags & SQLITE_OPEN_READWRITE) != 0;
        Fault fault = fault_;
        if (database && (fault == Fault::CannotOpen || (fault == Fault::CannotWrite && forWriting)))
            return SQLITE_CANTOPEN;
        if (database && forWriting && fault == Fault::WriteProtected)
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        int rc = real_->xOpen(real_, name, wrapper->real, flags, outFlags);
        if (wrapper->real->pMethods) wrapper->base.pMethods = &kMethods;
        return rc;
    }

    static int Close(sqlite3_file* file) { return Methods(file)->xClose(Real(file)); }
    static int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
        return Methods(file)->xRead(Real(file), buffer, amount, offset);
    }
    static int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
        if (fault_ == Fault::DiskFull) return SQLITE_FULL;
        if (fault_ == Fault::WritesRefused) return SQLITE_READONLY;
        return Methods(file)->xWrite(Real(file), buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Methods(file)->xTruncate(Real(file), size); }
    static int Sync(sqlite3_file* file, int flags) { return Methods(file)->xSync(Real(file), flags); }
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Methods(file)->xFileSize(Real(file), size); }
    static int Lock(sqlite3_file* file, int level) { return Methods(file)->xLock(Real(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return Methods(file)->xUnlock(Real(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* out) {
        return Methods(file)->xCheckReservedLock(Real(file), out);
    }
    static int FileControl(sqlite3_file* file, int op, void* arg) {
        return Methods(file)->xFileControl(Real(file), op, arg);
    }
    static int SectorSize(sqlite3_file* file) { return Methods(file)->xSectorSize(Real(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) { return Methods(file)->xDeviceCharacteristics(Real(file)); }
    static int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
        // Growing the index writes to it, which a full disk refuses.
        if (fault_ == Fault::DiskFull && extend) return SQLITE_IOERR_SHMSIZE;
        return Methods(file)->xShmMap(Real(file), page, pageSize, extend, out);
    }
    static int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
        return Methods(file)->xShmLock(Real(file), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { Methods(file)->xShmBarrier(Real(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Methods(file)->xShmUnmap(Real(file), deleteFlag); }
    static int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
        return Methods(file)->xFetch(Real(file), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
        return Methods(file)->xUnfetch(Real(file), offset, page);
    }

    static constexpr sqlite3_io_methods kMethods = {3,          Close,      Read,       Write,     Truncate,
                                                    Sync,       FileSize,   Lock,       Unlock,    CheckReservedLock,
                                                    FileControl, SectorSize, DeviceCharacteristics, ShmMap, ShmLock,
                                                    ShmBarrier, ShmUnmap,   Fetch,      Unfetch};

    static inline sqlite3_vfs* real_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::atomic<Fault> fault_{Fault::None};
};

} // namespace vf::test
