'use strict';
// The seeded day holds its shape at every hour: classes going on started today, classes later today
// start between now and midnight, nothing seeded lies in the future that should not, and day offsets
// cross month and year ends.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { Store } = require('../lib/store');
const { Clock, parseNow } = require('../lib/clock');
const { localDate, atLocal, addDays } = require('../lib/time');

const storeAt = (text) => new Store({ clock: new Clock(parseNow(text)) });

const MOMENTS = ['2026-06-15T09:00:00', '2026-12-17T20:00:00', '2026-12-17T22:45:00', '2026-12-17T23:30:00',
  '2026-12-17T23:58:30', '2026-12-17T23:59:50', '2026-12-18T00:00:00', '2026-12-18T00:00:20',
  '2026-12-18T00:10:00', '2026-12-31T23:50:00', '2027-02-28T23:55:00', '2028-02-29T00:01:00'];

for (const moment of MOMENTS) {
  test(`the seeded day is well formed at ${moment}`, () => {
    const store = storeAt(moment);
    const now = store.now();
    const today = localDate(now);
    const byGroup = (group) => store.liveClasses.filter((l) => store.classGroup(l, now) === group);
    const start = (l) => store.lectureTimes(l).start;

    const later = byGroup('Today');
    assert.equal(later.length, 2, 'two classes later today');
    for (const l of later) {
      assert.equal(l.scheduledDate, today);
      assert.ok(start(l) > now, `${l.startTime} is still to come`);
      assert.equal(store.classStatus(l, now), 'SCHEDULED');
    }
    assert.ok(start(later[0]) < start(later[1]), 'in their seeded order');

    const ongoing = byGroup('Ongoing');
    assert.deepEqual(ongoing.map((l) => store.classStatus(l, now)).sort(), ['NOT_STARTED', 'ONGOING']);
    for (const l of ongoing) {
      assert.equal(l.scheduledDate, today, 'a class going on started today');
      assert.ok(start(l) <= now);
      assert.ok(store.lectureTimes(l).end > now);
    }

    const completed = byGroup('Completed');
    assert.equal(completed.length, 8);
    for (const l of completed) assert.ok(store.lectureTimes(l).end <= now, `${l.id} has ended`);

    assert.equal(byGroup('Week').length, 5, 'the five classes of the coming days');
    const tomorrow = store.liveClasses.find((l) => l.id === 113);
    assert.equal(tomorrow.scheduledDate, localDate(addDays(atLocal(today, '12:00'), 1)));

    const stamps = [...store.ratings, ...store.suggestions, ...store.assignments].map((r) => new Date(r.createdAt));
    for (const at of stamps) assert.ok(at <= now, `${at.toISOString()} is not in the future`);
  });
}

test('parseNow takes local and zoned times and refuses anything else', () => {
  assert.equal(parseNow('2026-12-17T23:30').getTime(), new Date(2026, 11, 17, 23, 30).getTime());
  assert.equal(parseNow('2026-12-17 23:30:15').getTime(), new Date(2026, 11, 17, 23, 30, 15).getTime());
  assert.equal(parseNow('2026-12-17T23:30:00Z').toISOString(), '2026-12-17T23:30:00.000Z');
  for (const bad of ['', 'tomorrow', '2026-13-01T00:00', '2026-12-17', 17]) assert.equal(parseNow(bad), null, String(bad));
});

test('the clock runs on from where it was set and goes back to its start', () => {
  const clock = new Clock(parseNow('2026-12-17T23:30:00'));
  assert.ok(Math.abs(clock.ms() - new Date(2026, 11, 17, 23, 30).getTime()) < 1000);
  clock.set(parseNow('2027-01-01T08:00:00'));
  assert.ok(Math.abs(clock.ms() - new Date(2027, 0, 1, 8).getTime()) < 1000);
  clock.set(null);
  assert.ok(Math.abs(clock.ms() - new Date(2026, 11, 17, 23, 30).getTime()) < 1000);
});

test('seeding twice within a minute gives the same classes', () => {
  const starts = (text) => storeAt(text).liveClasses.map((l) => `${l.id} ${l.scheduledDate} ${l.startTime}`);
  for (const [a, b] of [['2026-12-17T12:00:00', '2026-12-17T12:00:00.700'], ['2026-12-17T23:30:00', '2026-12-17T23:30:00.900']]) {
    assert.deepEqual(starts(b), starts(a), `${a} and ${b}`);
  }
});
