'use strict';
// Date helpers. Class dates and clock times are the machine's local ones, like the client's.

const pad = (n) => String(n).padStart(2, '0');

/** Local calendar date as "yyyy-MM-dd". */
const localDate = (d) => `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;

/** Local clock time as "HH:mm:ss". */
const localTime = (d) => `${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}`;

/** A Date for a local "yyyy-MM-dd" and "HH:mm" or "HH:mm:ss". */
function atLocal(date, time) {
  const [y, mo, d] = date.split('-').map(Number);
  const [h, mi, s = 0] = time.split(':').map(Number);
  return new Date(y, mo - 1, d, h, mi, s, 0);
}

const addMinutes = (d, minutes) => new Date(d.getTime() + minutes * 60000);
const addDays = (d, days) => { const r = new Date(d); r.setDate(r.getDate() + days); return r; };
const startOfDay = (d) => new Date(d.getFullYear(), d.getMonth(), d.getDate());

const DATE_RE = /^\d{4}-\d{2}-\d{2}$/;
const TIME_RE = /^([01]\d|2[0-3]):[0-5]\d(:[0-5]\d)?$/;

function isValidDate(text) {
  if (!DATE_RE.test(text)) return false;
  const d = atLocal(text, '00:00');
  return localDate(d) === text;
}

module.exports = { pad, localDate, localTime, atLocal, addMinutes, addDays, startOfDay, isValidDate, TIME_RE };
