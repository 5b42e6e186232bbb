'use strict';
// The simulator's clock. It runs at the machine's pace from a chosen start (the --now option, the
// VESK_SIM_NOW environment variable, or a control reset), so tests can see the seeded day at any hour.

/** A Date for "yyyy-MM-ddTHH:mm[:ss]" (local time) or any ISO 8601 text with a zone; null when invalid. */
function parseNow(text) {
  if (typeof text !== 'string' || !/^\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?$/.test(text)) {
    return null;
  }
  const d = new Date(text.replace(' ', 'T'));
  return Number.isNaN(d.getTime()) ? null : d;
}

class Clock {
  /** `start`: the Date the clock shows now, or null for the machine's clock. */
  constructor(start = null) {
    this.baseOffsetMs = start ? start.getTime() - Date.now() : 0;
    this.offsetMs = this.baseOffsetMs;
  }

  /** From now on the clock shows `start` and runs on from there; null goes back to the clock it started with. */
  set(start) {
    this.offsetMs = start ? start.getTime() - Date.now() : this.baseOffsetMs;
  }

  ms() {
    return Date.now() + this.offsetMs;
  }

  now() {
    return new Date(this.ms());
  }
}

module.exports = { Clock, parseNow };
