#!/usr/bin/env node
'use strict';
// Starts the platform simulator: node server.js [--port N] [--port-file PATH] [--ingest-delay-ms N] [--bots] [--now T]
//   --port N             port on 127.0.0.1 (default 8787; 0 picks a free port)
//   --port-file PATH     once listening, writes the port number to PATH (for test fixtures)
//   --ingest-delay-ms N  how long a new solo class room waits for its stream address and key (default 5000)
//   --bots               demo participants (the mentor and three students) fill the ongoing class
//   --now T              the simulator's clock starts at T ("yyyy-MM-ddTHH:mm[:ss]", local time) and runs on from
//                        there; the data is seeded for that moment (default: VESK_SIM_NOW, else the machine's clock)
// Environment: VESK_SIM_PING_INTERVAL_MS and VESK_SIM_PING_TIMEOUT_MS set the live class server's Engine.IO
// heartbeat (default 25000 and 20000), so tests can notice a silent server within seconds.

const fs = require('fs');
const path = require('path');
const { createSimulator, HOST } = require('./lib/app');
const { parseNow } = require('./lib/clock');
const { APPLICATION_SECRET } = require('./lib/account');
const { VIDEO_TOKEN } = require('./lib/video');
const { ORGANISATION_CODE } = require('./lib/store');
const { accounts } = require('./fixtures/people');

function parseArgs(argv) {
  const options = { port: 8787, portFile: null, ingestDelayMs: 5000, bots: false, now: process.env.VESK_SIM_NOW || null };
  const number = (name, text) => {
    if (!/^\d+$/.test(text ?? '')) throw new Error(`${name} needs a whole number`);
    return Number(text);
  };
  for (let i = 0; i < argv.length; i += 1) {
    const arg = argv[i];
    if (arg === '--port') options.port = number(arg, argv[++i]);
    else if (arg === '--port-file') options.portFile = argv[++i];
    else if (arg === '--ingest-delay-ms') options.ingestDelayMs = number(arg, argv[++i]);
    else if (arg === '--bots') options.bots = true;
    else if (arg === '--now') options.now = argv[++i] ?? '';
    else if (arg === '--help' || arg === '-h') options.help = true;
    else throw new Error(`unknown option ${arg}`);
  }
  if (options.port > 65535) throw new Error('--port must be at most 65535');
  if (options.portFile === undefined) throw new Error('--port-file needs a path');
  if (options.now !== null) {
    const now = parseNow(options.now);
    if (!now) throw new Error('--now (or VESK_SIM_NOW) needs a date and time such as 2026-12-17T23:30:00');
    options.now = now;
  }
  return options;
}

/** A positive whole number of milliseconds from the environment, or `fallback` when the variable is unset. */
function envMilliseconds(name, fallback) {
  const text = process.env[name];
  if (text === undefined || text === '') return fallback;
  if (!/^\d+$/.test(text) || Number(text) < 1) throw new Error(`${name} must be a positive whole number of milliseconds`);
  return Number(text);
}

async function main() {
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (err) {
    console.error(`simulator: ${err.message}`);
    process.exit(2);
  }
  if (options.help) {
    console.log('usage: node server.js [--port N] [--port-file PATH] [--ingest-delay-ms N] [--bots] [--now T]');
    return;
  }

  let heartbeat;
  try {
    heartbeat = {
      pingIntervalMs: envMilliseconds('VESK_SIM_PING_INTERVAL_MS', 25000),
      pingTimeoutMs: envMilliseconds('VESK_SIM_PING_TIMEOUT_MS', 20000),
    };
  } catch (err) {
    console.error(`simulator: ${err.message}`);
    process.exit(2);
  }
  const sim = createSimulator({ ingestDelayMs: options.ingestDelayMs, bots: options.bots, now: options.now, ...heartbeat });
  let port;
  try {
    port = await sim.listen(options.port);
  } catch (err) {
    console.error(`simulator: cannot listen on ${HOST}:${options.port}: ${err.message}`);
    process.exit(1);
  }
  if (options.portFile) {
    // Written under another name first, so a reader never sees a half-written file.
    const target = path.resolve(options.portFile);
    fs.writeFileSync(`${target}.tmp`, `${port}\n`);
    fs.renameSync(`${target}.tmp`, target);
  }

  const base = `http://${HOST}:${port}`;
  console.log(`VESK platform simulator listening on ${base}`);
  console.log(`  class service     ${base}/   (live class server: Socket.IO at ${base}/socket.io)`);
  console.log(`  account service   ${base}/account`);
  console.log(`  video service     ${base}/video`);
  console.log(`  exam portal       ${base}/exam`);
  console.log(`  public website    ${base}/website/`);
  console.log(`  control API       ${base}/__control/requests | reset | override | sign-in | rooms | stream-status | emit | live/...`);
  console.log(`  live class faults ${base}/__control/live/panel   (drop, stop pings, refuse, restart)`);
  if (options.bots) console.log('  demo participants are in the ongoing class (--bots)');
  if (options.now) console.log(`  clock started at ${sim.store.now().toString()}`);
  console.log('Development credentials:');
  console.log(`  application secret   ${APPLICATION_SECRET}`);
  console.log(`  video service token  ${VIDEO_TOKEN}`);
  console.log(`  organisation code    ${ORGANISATION_CODE}`);
  for (const a of accounts) {
    console.log(`  ${a.user_type === 1 ? 'teacher' : 'student'}  ${a.email} / ${a.password}  (${a.name})`);
  }

  const stop = () => sim.close().then(() => process.exit(0));
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main();
