/*
 * Plays the simulator's games over the network, either as the host of a run or as one seat in
 * another host's run. Each side sets up its own QCoreApplication and callbacks, then stays in the
 * event loop until the run ends, and returns the process's exit status. Log lines go to standard
 * error, while the host's trace and its report share standard output.
 */
#include "NetworkRuns.h"

#include "ComputerPlayer.h"
#include "FdStreamBuf.h"
#include "GameGuest.h"
#include "GameHost.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "Tournament.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace {

void Say(const std::string& line)
{
    std::fprintf(stderr, "tumbler-sim: %s\n", line.c_str());
}

// Turns the seat words into one string per seat. For the words NORMAL and NETWORK, seat 1 comes
// from Tournament::SeatString, seat 2 becomes "Seat 2;NETWORK;NORMAL", and any seats after them
// are INACTIVE.
std::array<std::string, PlayerSeats::kSeatCount> HostedSeats(const std::vector<std::string>& words)
{
    std::array<std::string, PlayerSeats::kSeatCount> seats;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const int seat = static_cast<int>(i) + 1;
        if (i >= words.size())
            seats[i] = "Seat " + std::to_string(seat) + ";INACTIVE;NORMAL";
        else if (words[i] == SimOptions::kNetworkSeat)
            seats[i] = "Seat " + std::to_string(seat) + ";NETWORK;NORMAL"; // NORMAL: its stand-in's skill
        else
            seats[i] = Tournament::SeatString(seat, words[i]);
    }
    return seats;
}

} // namespace

int NetworkRuns::Host(const SimOptions& o, std::uint32_t seed, int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A peer's reset never ends the host; a closed standard output is seen by the writes.
    std::signal(SIGPIPE, SIG_IGN);
    const QHostAddress address(QString::fromStdString(o.strAddress));
    // Text that is no address gives a null QHostAddress. The two wildcards do parse, but name no
    // single address that a guest could connect to.
    if (address.isNull() || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6) {
        Say("--address must name one address of this computer, such as 127.0.0.1 or ::1");
        return 2;
    }
    CGameHost::Settings settings;
    settings.seats = HostedSeats(o.seats);
    settings.runSeed = seed;
    settings.nGames = o.nGames;
    settings.nWaitMs = static_cast<int>(o.SeatWaitSeconds()) * 1000;
    settings.address = address;
    // Dereferenced unchecked: the caller must have made sure that a host port is set.
    settings.nPort = *o.hostPort;
    settings.bTrace = o.bTrace;

    FdStreamBuf outBuffer(STDOUT_FILENO);
    std::ostream out(&outBuffer);
    SimTotals totals;
    CGameHost host(settings, totals);
    host.onLog = Say;
    host.onTrace = [&out](const std::string& trace) { out << trace << std::flush; };
    if (!host.Listen()) {
        Say("cannot listen: " + host.Error().toStdString());
        return 1;
    }
    std::fprintf(stderr, "%s\n", host.Invitation().c_str());
    std::fflush(stderr);
    // Queued, so that quit runs from inside the event loop: a quit called before exec has started
    // would be lost, and the loop would then never end.
    QObject::connect(&host, &CGameHost::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.exec();

    // After a failed write no report is attempted; Close below then settles the exit status.
    if (outBuffer.Error() == 0) {
        const SimReport report(seed, o.seats, totals);
        if (o.bJson)
            report.WriteJson(out);
        else
            report.WriteTable(out);
    }
    if (outBuffer.Close())
        return 0;
    Say(std::string("cannot write the output: ") + std::strerror(outBuffer.Error()));
    return 1;
}

int NetworkRuns::Join(const SimOptions& o, int argc, char** argv)
{
    // The link holds the secret: a link refused is not quoted.
    const std::optional<CInvitationLink> link = CInvitationLink::Parse(o.strJoinLink);
    if (!link) {
        Say("--join: not an invitation link of the form tumbler://HOST:PORT/SECRET");
        return 2;
    }
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    const CComputerPlayer computer(MakeComputerStrategy(PlayerWords::SkillOf(o.strJoinSkill)));
    CGameGuest guest(*link, &computer, "Computer (" + o.strJoinSkill + ")");
    guest.onLog = Say;
    guest.SetWelcomeWait(static_cast<int>(o.StartWaitSeconds()) * 1000);
    // Stays 1 unless the guest reports its end, so a loop that stops for another reason counts as
    // a failure.
    int status = 1;
    QObject::connect(
        &guest, &CGameGuest::ended, &app, [&status, &app](CGameGuest::Outcome outcome, const QString& reason) {
            status = outcome == CGameGuest::Outcome::Finished ? 0 : outcome == CGameGuest::Outcome::Refused ? 3 : 1;
            if (status != 0)
                Say(reason.toStdString());
            // The last words to the host go out before the loop ends.
            QTimer::singleShot(100, &app, &QCoreApplication::quit);
        });
    guest.Join();
    app.exec();
    return status;
}
