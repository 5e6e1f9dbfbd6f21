// A folder of a test's own under the temporary folder, with a name no other
// run shares: the builds of one checkout and other checkouts run the same
// tests at the same time, and a fixed name lets one run remove or fill the
// folder of another. It goes, with everything in it, when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kurvilo::test {

class EigenerOrdner {
public:
    explicit EigenerOrdner(const std::string& vorsilbe = "kurvilo-test") {
        std::string muster =
            (std::filesystem::temp_directory_path() / (vorsilbe + "-XXXXXX")).string();
        if (::mkdtemp(muster.data())) pfad_ = muster;
        EXPECT_FALSE(pfad_.empty()) << "kein eigener Ordner unter " << muster;
    }
    ~EigenerOrdner() {
        std::error_code fehler;
        if (!pfad_.empty()) std::filesystem::remove_all(pfad_, fehler);
    }
    EigenerOrdner(const EigenerOrdner&) = delete;
    EigenerOrdner& operator=(const EigenerOrdner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return pfad_ / name;
    }

private:
    std::filesystem::path pfad_;
};

} // namespace kurvilo::test
