/*
 * Checks when waiting for a slew to end may return, by feeding hand-made snapshots to the waiter
 * on one thread. Each test notes the slew counts, as a caller does before a request, then reports
 * changes and waits briefly.
 */
#include "devices/snapshot_waiter.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kestrava {
namespace {

using namespace std::chrono_literals;

// The count tells a new report from a repeated one, which decides whether a refusal is fresh.
DevicesSnapshot Report(unsigned count, bool slewing, bool refused = false) {
  DevicesSnapshot snapshot;
  snapshot.Link = LinkStatus::Connected;
  snapshot.Mount.PositionUpdates = count;
  snapshot.Mount.Slewing = slewing;
  snapshot.Mount.Refused = refused;
  return snapshot;
}

TEST(SnapshotWaiter, ASlewEndsOnlyAfterItHasBegun) {
  SnapshotWaiter waiter;
  waiter.Changed(Report(1, false));
  const SlewEvents before = waiter.Slews();
  // A report still from before the request says nothing of the slew.
  waiter.Changed(Report(2, false));
  // Standing still is not enough: no slew has begun since the counts were taken.
  EXPECT_FALSE(waiter.WaitForSlewEnd(before, 10ms));
  waiter.Changed(Report(3, true));
  EXPECT_FALSE(waiter.WaitForSlewEnd(before, 10ms));
  waiter.Changed(Report(4, false));
  const auto ended = waiter.WaitForSlewEnd(before, 10ms);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->Mount.PositionUpdates, 4u);
  EXPECT_EQ(waiter.Slews().Begun, before.Begun + 1);
}

TEST(SnapshotWaiter, OnlyARefusalAfterTheRequestEndsTheWait) {
  SnapshotWaiter waiter;
  // The mount refused an earlier request; its Alert stays until it reports.
  waiter.Changed(Report(1, false, true));
  const SlewEvents before = waiter.Slews();
  // Refused is set, but by the report already seen when the counts were taken.
  EXPECT_FALSE(waiter.WaitForSlewEnd(before, 10ms));
  waiter.Changed(Report(2, false, true));
  const auto refused = waiter.WaitForSlewEnd(before, 10ms);
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->Mount.Refused);
}

TEST(SnapshotWaiter, ALostLinkEndsTheWait) {
  SnapshotWaiter waiter;
  waiter.Changed(Report(1, true));
  const SlewEvents before = waiter.Slews();
  DevicesSnapshot lost;
  lost.Link = LinkStatus::Lost;
  waiter.Changed(lost);
  waiter.LinkProblem("The INDI server at localhost:7624 closed the connection");
  // No report of standing still came; the loss alone ends the wait.
  const auto ended = waiter.WaitForSlewEnd(before, 10ms);
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->Link, LinkStatus::Lost);
  EXPECT_EQ(waiter.Problems().size(), 1u);
}

}  // namespace
}  // namespace kestrava
