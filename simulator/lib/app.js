'use strict';
// Puts the simulator together: one HTTP server on 127.0.0.1 with every party under its own path
// prefix, and the Socket.IO server of the live class service attached to the same HTTP server.
//
// The live class service registers its Socket.IO handlers through REALTIME: each entry is a
// function (io, context) called once the servers exist. `context` gives it the store (classes,
// users, session tokens: store.userForToken), `onReset`, a list of functions the control reset
// runs after the data has been seeded again, `onClose`, functions run when the simulator closes,
// `control`, a router for extra /__control endpoints, `bots`, whether demo participants should
// fill the ongoing class, and `relisten`, which restarts the listener on the same port (see below).

const http = require('http');
const crypto = require('crypto');
const express = require('express');
const { Server } = require('socket.io');
const { Store } = require('./store');
const { Clock } = require('./clock');
const { createControl } = require('./control');
const { HttpError, errorBody, jsonBody } = require('./http');
const { accountRouter } = require('./account');
const { classRouter } = require('./classes');
const { uploadRouter } = require('./uploads');
const { videoRouter } = require('./video');
const { examRouter, websiteRouter, filesRouter } = require('./pages');
const { liveClassServer, MAX_SOCKET_MESSAGE } = require('./liveclass');
const { liveClassBots } = require('./livebots');

const HOST = '127.0.0.1';

// Socket.IO handler modules, each a function (io, context).
const REALTIME = [liveClassServer, liveClassBots];

function createSimulator({ ingestDelayMs = 5000, realtime = REALTIME, bots = false, pingIntervalMs = 25000,
  pingTimeoutMs = 20000, now = null } = {}) {
  const clock = new Clock(now);
  const store = new Store({ ingestDelayMs, clock });
  const onReset = [];
  const onClose = [];
  const controlExtensions = express.Router();
  const control = createControl({
    extensions: controlExtensions,
    clock,
    onReset: () => { store.reset(); for (const fn of onReset) fn(); },
    signIn: (email) => {
      const user = store.userByEmail(email);
      return user && store.profile(user, store.openSession(user));
    },
  });
  const linkSecret = crypto.randomBytes(16).toString('hex');

  const app = express();
  app.disable('x-powered-by');
  app.set('etag', false);
  app.set('query parser', 'simple');

  app.use(control.captureBody);
  app.use('/__control', control.router);

  app.use(control.record);
  app.use(control.override);
  app.use(jsonBody);
  app.use('/account', accountRouter(store));
  app.use('/video', videoRouter(store));
  app.use('/exam', examRouter(store));
  app.use('/website', websiteRouter());
  app.use('/files', filesRouter(store, { linkSecret }));
  app.use(uploadRouter(store));
  app.use(classRouter(store, { linkSecret }));

  app.use((req, res) => {
    res.status(404).json(errorBody(`No endpoint ${req.method} ${req.path}`));
  });
  // eslint-disable-next-line no-unused-vars
  app.use((err, req, res, next) => {
    const status = err instanceof HttpError ? err.status : err.status && err.status < 500 ? err.status : 500;
    if (status >= 500) console.error(err);
    res.status(status).json(errorBody(status >= 500 ? 'Internal server error' : err.message, err.extra));
  });

  const server = http.createServer(app);
  // Documents shared during a class travel as binary attachments, so messages may be large.
  // The heartbeat is Engine.IO's (25 s and 20 s by default); tests shorten it to notice a silent server soon.
  const io = new Server(server, { serveClient: false, maxHttpBufferSize: MAX_SOCKET_MESSAGE,
    pingInterval: pingIntervalMs, pingTimeout: pingTimeoutMs });
  // Every TCP connection, so a restart can cut them all as a server process going away would.
  const connections = new Set();
  server.on('connection', (c) => {
    connections.add(c);
    c.once('close', () => connections.delete(c));
  });
  let closed = false;
  let restarting = false;
  let wake = null; // ends the pause of a restart under way early, when the simulator closes

  /**
   * Stops listening, cuts every TCP connection but `keep` (websockets, long polls, idle keep-alives) with no
   * goodbye, and listens on the same port again `downMs` later; until then connecting is refused. Resolves
   * once it listens again.
   */
  async function relisten({ downMs = 0, keep = null } = {}) {
    if (restarting) throw new Error('a restart is already under way');
    restarting = true;
    try {
      const { port } = server.address();
      server.close();
      const cut = [...connections].filter((c) => c !== keep);
      await Promise.all(cut.map((c) => new Promise((resolve) => { c.once('close', resolve); c.destroy(); })));
      await new Promise((resolve) => {
        const timer = setTimeout(resolve, downMs);
        wake = () => { clearTimeout(timer); resolve(); };
      });
      if (closed) throw new Error('the simulator closed during the restart');
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, HOST, () => { server.off('error', reject); resolve(); });
      });
    } finally {
      restarting = false;
      wake = null;
    }
  }

  const context = { store, onReset, onClose, control: controlExtensions, bots, relisten };
  for (const register of realtime) register(io, context);

  return {
    app, server, io, store, context,
    /** Starts listening on 127.0.0.1; resolves with the port (0 picks a free one). */
    listen(port = 8787) {
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, HOST, () => resolve(server.address().port));
      });
    },
    close() {
      // Closing the Socket.IO server closes the HTTP server under it too.
      closed = true;
      if (wake) wake();
      for (const fn of onClose) fn();
      return new Promise((resolve) => {
        server.closeAllConnections();
        io.close(() => resolve());
      });
    },
  };
}

module.exports = { createSimulator, HOST };
