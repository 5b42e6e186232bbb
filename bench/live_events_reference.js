// The reference side of the live events benchmark: the official socket.io-client receives the replay server's
// chat burst, with handling kept comparable to the client's: each "chat_msg_from_server" payload is read into
// a chat message object (text and sender, checked as the client checks them) and appended to a chat list
// capped as the client caps it (at most 51 kept). A burst is timed from the start of the connection to the
// "burst_end" status event.
//
//     node live_events_reference.js --port P --events N [--repetitions R]
//         runs one warm-up burst and R timed ones; prints each one's events per second and their median.
//     node live_events_reference.js --port P --events N --driven
//         prints "ready", then for each line "run" on standard input receives one burst and prints
//         "<events> <seconds> <CPU seconds>" (or "error <text>"); the live events benchmark drives it this way.
// The CPU time is the whole process's (its helper threads too) during the burst.
'use strict';

const path = require('path');
const readline = require('readline');

const modules = path.resolve(__dirname, '..', 'simulator', 'node_modules');
const { io } = require(path.join(modules, 'socket.io-client'));

const CAP = 50; // a new message is added after the list is cut to this many

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? Number(process.argv[at + 1]) : fallback;
}
const PORT = option('--port', 0);
const EVENTS = option('--events', 0);
const REPETITIONS = option('--repetitions', 7);
if (!PORT || !EVENTS) {
  console.error('usage: node live_events_reference.js --port P --events N [--repetitions R | --driven]');
  process.exit(2);
}

// A chat message needs its text and a "peerDetails" object; the sender's keys may be missing.
function readChatMessage(payload) {
  if (payload === null || typeof payload !== 'object' || Array.isArray(payload)) return null;
  const { msg, peerDetails } = payload;
  if (typeof msg !== 'string' || peerDetails === null || typeof peerDetails !== 'object' ||
      Array.isArray(peerDetails)) {
    return null;
  }
  const text = (value) => (value === undefined || value === null ? '' : typeof value === 'string' ? value : null);
  const id = text(peerDetails.id);
  const name = text(peerDetails.name);
  if (id === null || name === null) return null;
  return { msg, peerDetails: { id, name } };
}

// Receives one burst; resolves with the number of chat messages handled and the seconds it took.
function receiveBurst() {
  return new Promise((resolve, reject) => {
    let chat = [];
    let handled = 0;
    const cpuAtStart = process.cpuUsage();
    const started = process.hrtime.bigint();
    const socket = io(`http://127.0.0.1:${PORT}`, {
      transports: ['websocket'],
      reconnection: false,
      forceNew: true,
      auth: { secret_token: 'replay-token' },
    });
    socket.on('chat_msg_from_server', (payload) => {
      const message = readChatMessage(payload);
      if (!message) return;
      if (chat.length > CAP) chat.shift();
      chat.push(message);
      ++handled;
    });
    socket.on('tpstream_streaming_status_from_server', (payload) => {
      if (!payload || payload.msg !== 'burst_end') return;
      const seconds = Number(process.hrtime.bigint() - started) / 1e9;
      const cpu = process.cpuUsage(cpuAtStart);
      const cpuSeconds = (cpu.user + cpu.system) / 1e6;
      socket.disconnect();
      if (handled !== EVENTS || chat.length !== CAP + 1) {
        reject(new Error(`handled ${handled} of ${EVENTS} messages, ${chat.length} kept`));
      } else {
        resolve({ events: handled, seconds, cpuSeconds });
      }
    });
    socket.on('connect_error', (error) => reject(error));
    socket.on('disconnect', (reason) => {
      if (reason !== 'io client disconnect') reject(new Error(`disconnected: ${reason}`));
    });
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

async function standalone() {
  await receiveBurst(); // warm-up: the JIT compiles the hot paths
  const rates = [];
  for (let i = 0; i < REPETITIONS; ++i) {
    const { events, seconds, cpuSeconds } = await receiveBurst();
    rates.push(events / seconds);
    console.log(`run ${i + 1}: ${events} events in ${(seconds * 1000).toFixed(1)} ms ` +
                `(${(cpuSeconds * 1000).toFixed(1)} ms of CPU), ${Math.round(events / seconds)} events/s`);
  }
  console.log(`socket.io-client: median ${Math.round(median(rates))} events/s`);
}

function driven() {
  const lines = readline.createInterface({ input: process.stdin });
  let queue = Promise.resolve();
  lines.on('line', (line) => {
    if (line.trim() !== 'run') return;
    queue = queue.then(() => receiveBurst().then(
      ({ events, seconds, cpuSeconds }) => process.stdout.write(`${events} ${seconds} ${cpuSeconds}\n`),
      (error) => process.stdout.write(`error ${String(error && error.message).replace(/\n/g, ' ')}\n`)));
  });
  lines.on('close', () => queue.then(() => process.exit(0)));
  process.stdout.write('ready\n');
}

if (process.argv.includes('--driven')) {
  driven();
} else {
  standalone().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}
