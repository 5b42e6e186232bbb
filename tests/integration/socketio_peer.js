// The peer of the Socket.IO client's integration tests: node socketio_peer.js <port file>
//
// It runs two servers on free ports of 127.0.0.1 and writes {"official": port, "scripted": port} to the port
// file:
// - "official": the socket.io server package itself, with short heartbeat intervals, a small message limit
//   and handlers that echo, acknowledge, ask the client, describe what they received and disconnect on
//   request. Only the auth token `peer-token` is accepted.
// - "scripted": a bare websocket server that plays Engine.IO by hand, for what the official server never does:
//   ping only when asked, never answer the handshake, send malformed frames. The auth object's "mode" picks
//   the script, and it records what each client sent.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');

const modules = path.resolve(__dirname, '..', '..', 'simulator', 'node_modules');
const { Server } = require(path.join(modules, 'socket.io'));
const { WebSocketServer } = require(path.join(modules, 'ws'));

const portFile = process.argv[2];
if (!portFile) {
  console.error('usage: node socketio_peer.js <port file>');
  process.exit(2);
}

// ---- the official server ----

const TOKEN = 'peer-token';
const httpServer = http.createServer();
const io = new Server(httpServer, {
  serveClient: false,
  pingInterval: 250,
  pingTimeout: 1000,
  maxHttpBufferSize: 10000,
});

io.use((socket, next) => {
  if (socket.handshake.auth && socket.handshake.auth.secret_token === TOKEN) return next();
  const error = new Error('invalid token');
  error.data = { code: 401 };
  next(error);
});

// Buffers become {"buffer": hex}, so a test sees exactly what the server decoded.
function describe(value) {
  if (Buffer.isBuffer(value)) return { buffer: value.toString('hex') };
  if (Array.isArray(value)) return value.map(describe);
  if (value && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, describe(item)]));
  }
  return value;
}

// Splits the acknowledgement callback off the arguments; a client that sent none gets no answer.
function withAck(handler) {
  return (...args) => {
    const ack = typeof args[args.length - 1] === 'function' ? args.pop() : () => {};
    handler(args, ack);
  };
}

const disconnects = []; // {id, reason} of every socket that has gone

io.on('connection', (socket) => {
  // Tells the client about every heartbeat packet it sent: "pong" is right, "ping" would be wrong.
  socket.conn.on('packet', (packet) => {
    if (packet.type === 'ping' || packet.type === 'pong') socket.emit('heartbeat', packet.type);
  });
  socket.on('echo', (...args) => socket.emit('echo', ...args));
  socket.on('ack_echo', withAck((args, ack) => ack(...args)));
  socket.on('inspect', withAck((args, ack) => ack(describe(args))));
  socket.on('ask', (...args) => socket.emit('question', ...args, (...answers) => socket.emit('answered', ...answers)));
  socket.on('send_big', (size) => socket.emit('big', 'x'.repeat(size)));
  socket.on('disconnect_me', () => socket.disconnect());
  socket.on('close_me', () => socket.conn.close()); // the transport only, no DISCONNECT packet
  socket.on('disconnects', withAck((args, ack) => ack(disconnects)));
  socket.on('disconnect', (reason) => disconnects.push({ id: socket.id, reason }));
});

// ---- the scripted server ----

const PING_INTERVAL = 200;
const PING_TIMEOUT = 400;
const scripted = new WebSocketServer({ host: '127.0.0.1', port: 0 });
let lastRecorded = Promise.resolve(null); // the record of the last "record" connection, once it has closed

scripted.on('connection', (ws, request) => {
  const record = { url: request.url, frames: [], closeCode: null, ponged: false };
  const closed = new Promise((resolve) => ws.on('close', (code) => resolve(code)));
  let pinger = null;
  closed.then((code) => {
    record.closeCode = code;
    clearInterval(pinger);
  });

  // Pings every interval until the connection closes.
  const ping = () => {
    pinger = setInterval(() => ws.send('2'), PING_INTERVAL);
  };
  const send = (frame) => (frame.binary !== undefined ? ws.send(Buffer.from(frame.binary, 'hex'), { binary: true }) : ws.send(frame.text));

  const start = (auth) => {
    switch (auth.mode) {
      case 'mute': // never accepts the namespace
        return ping();
      case 'pings': // pings only when the client sends "ping_me", and says "pinged" right after
        ws.send('40{"sid":"scripted"}');
        return ws.on('message', (data, isBinary) => {
          if (!isBinary && data.toString() === '42["ping_me"]') {
            ws.send('2');
            ws.send('42["pinged"]');
          }
        });
      case 'record': // keeps what the client sends until it closes; says "ponged" after the first pong
        ws.send('40{"sid":"scripted"}');
        ws.on('message', (data, isBinary) => {
          if (!isBinary && data.toString() === '3' && !record.ponged) {
            record.ponged = true;
            ws.send('42["ponged"]');
          }
        });
        lastRecorded = closed.then(() => record);
        return ping();
      case 'report': // sends the record of the last "record" connection
        ws.send('40{"sid":"scripted"}');
        ping();
        return lastRecorded.then((last) => ws.send('42' + JSON.stringify(['report', last])));
      case 'frames': // sends the given frames: {"text": ...} or {"binary": hex}
        ws.send('40{"sid":"scripted"}');
        ping();
        return auth.frames.forEach(send);
      default:
        return ws.close(4000, 'unknown mode');
    }
  };

  ws.on('message', (data, isBinary) => {
    const frame = isBinary ? { binary: data.toString('hex') } : data.toString();
    record.frames.push(frame);
    if (record.frames.length === 1 && typeof frame === 'string' && frame.startsWith('40')) {
      start(JSON.parse(frame.slice(2) || '{}'));
    }
  });
  ws.send('0' + JSON.stringify({ sid: 'scripted', upgrades: [], pingInterval: PING_INTERVAL, pingTimeout: PING_TIMEOUT, maxPayload: 1000000 }));
});

// ---- ports ----

Promise.all([
  new Promise((resolve) => httpServer.listen(0, '127.0.0.1', resolve)),
  new Promise((resolve) => scripted.on('listening', resolve)),
]).then(() => {
  const ports = { official: httpServer.address().port, scripted: scripted.address().port };
  fs.writeFileSync(portFile + '.tmp', JSON.stringify(ports));
  fs.renameSync(portFile + '.tmp', portFile);
  console.log(`socket.io test peer: official ${ports.official}, scripted ${ports.scripted}`);
});
