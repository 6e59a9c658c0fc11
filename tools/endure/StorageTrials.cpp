// A shopper buys upgrades at a fixed price, as fast as it can tap, so that the levels and the balance must
// always add up.
#include "common/ChildProcess.h"
#include "endure/Trials.h"
#include "engine/core/UserError.h"
#include "engine/data/Json.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "playtest/WayOn.h"
#include "scenes/SharedAssets.h"

#include <cstring>
#include <fstream>
#include <thread>

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Cascade {
namespace {

namespace fs = std::filesystem;

constexpr float Fortune = 1'000'000;
constexpr int Price = 5;

/// How many of them the store holds. The shopper's purse is stored before the first.
int StoredPurchases(const SettingsStore& store) {
    const int purchases =
        store.GetInt("COUNT_UPGRADE_LEVEL", 1) + store.GetInt("INCOME_UPGRADE_LEVEL", 1) - 2;
    const float balance = store.GetFloat("currency", Fortune);
    Expect(!store.DamagedFile(), "the store was damaged");
    Expect(balance == Fortune - Price * purchases,
           Format("a purchase is half stored: {} were made, and {} paid", purchases, Fortune - balance));
    return purchases;
}

int StoredPurchases(const fs::path& folder) {
    SettingsStore store;
    store.Open(folder);
    return StoredPurchases(store);
}

class Shopper {
public:
    explicit Shopper(Round& round) : round(round), game(Options(round.folder), round.seed) {
        if (!Settings().Has("currency"))
            Shared().currency->SetCurrency(Fortune);
        GoOnToLevel(game);
    }

    void Buy() {
        const int before = StoredPurchases(Settings());
        game.Press(round.OneIn(2) ? "upgrade.count" : "upgrade.income");
        Expect(StoredPurchases(Settings()) == before + 1, "a tap bought nothing");
    }

    /// Which moves the store's log into its file.
    void Reload() {
        Shared().levelLoader->RestartLevel();
        GoOnToLevel(game);
    }

    bool IsWarned() {
        game.Wait(1.5f);
        Expect(Faults::Count() == 0, "there was a fault");
        return std::ranges::count(Ui().VisibleTexts(), "无法保存进度") > 0;
    }

private:
    static GameOptions Options(const fs::path& folder) {
        GameOptions options{.dataFolder = folder};
        options.deployment.remote = {{"upgrade_costs", "1-1"},
                                     {"start_count_upgrade_currency", Format("{}", Price)},
                                     {"start_income_upgrade_currency", Format("{}", Price)}};
        return options;
    }

    Round& round;
    Playtest game;
};

/// Answers how many purchases it was seen to finish.
int ShopUntilKilled(Round& round) {
    round.chance = RandomGenerator(round.chance.Bits());
    ChildProcess shop([&](const ChildProcess::Tell& tell) {
        for (Shopper shopper(round);;) {
            shopper.Buy();
            tell(".");
            if (round.OneIn(50))
                shopper.Reload();
        }
    });
    // Some die as they open the store, make it, or recover it from the last kill.
    const bool isAtStart = round.OneIn(4);
    const std::string first = isAtStart ? "" : shop.Hear();
    std::this_thread::sleep_for(std::chrono::microseconds(round.chance.Below(isAtStart ? 10'000 : 60'000)));
    Expect(!shop.HasEnded(), "the game ended by itself");
    shop.Kill();
    return static_cast<int>((first + shop.HearTheRest()).size());
}

/// Of a copy, so that it is the next game that has to recover the store.
int PurchasesAfterKill(const fs::path& folder) {
    const TemporaryFolder copy;
    fs::copy(folder, copy.path);
    return StoredPurchases(copy.path);
}

void Call(long result, std::string_view what) {
    Expect(result == 0, Format("this machine does not let the trial {}: {}", what, std::strerror(errno)));
}

/// A disk of one megabyte that only this process sees. It takes no privileges.
void MountSmallDisk(const fs::path& folder) {
    const std::string user = Format("0 {} 1", getuid()), group = Format("0 {} 1", getgid());
    Call(unshare(CLONE_NEWUSER | CLONE_NEWNS), "make a namespace");
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    Call(mount("none", folder.c_str(), "tmpfs", 0, "size=1m"), "mount a disk");
}

void FillDisk(const fs::path& filler, int bytesToSpare) {
    for (std::ofstream file(filler); file << std::string(4096, 'x') << std::flush;) {
    }
    fs::resize_file(filler, fs::file_size(filler) - bytesToSpare);
}

/// From now on permissions bind this process even if it is root's.
void GiveUpPrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    Call(syscall(SYS_capset, &header, none), "give up its privileges");
}

/// The game may refuse to start, or start and warn; but it must not look as if it were saving.
void ExpectToSaySo(Round& round) {
    std::optional<Shopper> shopper;
    try {
        shopper.emplace(round);
    } catch (const UserError& refusal) {
        Expect(std::string_view(refusal.what()).starts_with("Cannot keep progress"), refusal.what());
        ++round.figures["refusals"];
        return;
    }
    shopper->Buy();
    Expect(shopper->IsWarned(), "the game did not say that it cannot save");
    ++round.figures["warnings"];
}

void ExpectWholeLines(const fs::path& journal) {
    std::ifstream file(journal);
    for (std::string line; std::getline(file, line);)
        Json::Parse(line, "a line of the journal");
}

}  // namespace

void EndureKills(Round& round) {
    int stored = 0;
    for (int kill = 0; kill < round.size; ++kill) {
        const int finished = stored + ShopUntilKilled(round);
        stored = PurchasesAfterKill(round.folder);
        Expect(stored == finished || stored == finished + 1,
               Format("{} purchases were finished, and {} are stored", finished, stored));
        ++round.figures["kills"];
    }
    round.figures["purchases"] += stored;
}

void EndureFullDisk(Round& round) {
    constexpr int MoreThanFit = 100;
    MountSmallDisk(round.folder);
    const fs::path filler = round.folder / "filler";
    int saved = 0;
    {
        Shopper shopper(round);
        const auto shopUntilFull = [&] {
            FillDisk(filler, round.chance.Below(50'000));
            for (int purchase = 0; purchase < MoreThanFit; ++purchase) {
                shopper.Buy();
                if (!Settings().IsFailingToSave())
                    saved = StoredPurchases(Settings());
            }
            Expect(shopper.IsWarned(), "the game did not say that the disk is full");
            ++round.figures["warnings"];
        };
        shopUntilFull();
        fs::remove(filler);
        Expect(!shopper.IsWarned(), "the warning outlasted the full disk");
        saved = StoredPurchases(Settings());
        Expect(PurchasesAfterKill(round.folder) == saved, "what was bought meanwhile has not been stored");

        shopper.Buy();
        ExpectWholeLines(round.folder / "events.jsonl");
        shopUntilFull();
        if (round.OneIn(2))
            shopper.Reload();
    }
    FillDisk(round.folder / "more filler", 0);
    ExpectToSaySo(round);
    fs::remove(filler);
    Expect(StoredPurchases(round.folder) >= saved, "stored purchases were lost");
}

void EndureReadOnlyFiles(Round& round) {
    // After a kill, the latest purchases are in the log alone.
    if (round.seed % 2 == 0)
        while (ShopUntilKilled(round) == 0) {
        }
    else
        Shopper(round).Buy();
    const int saved = PurchasesAfterKill(round.folder);

    std::vector<fs::path> locked{round.folder / "progress.db"};
    if (round.seed / 2 % 2 == 0) {
        locked.assign(fs::directory_iterator(round.folder), {});
        locked.push_back(round.folder);
    }
    GiveUpPrivileges();
    for (const fs::path& path : locked)
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    ExpectToSaySo(round);
    for (const fs::path& path : locked)
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

    Shopper(round).Buy();
    Expect(StoredPurchases(round.folder) == saved + 1, "the store did not go on from where it was");
}

}  // namespace Cascade
