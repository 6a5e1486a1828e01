// The remote control's client page: sends command lines over the engine's command channel and runs what the
// engine answers, script statements that call the objects "handlers" (replies and route updates) and "g"
// (navigation diagnostics). Texts are shown as text, never as markup.
"use strict";

// The channel is on the port after the page's (the host's "remote --port N"), or on 18279 for a page on the
// default 7777; "?socket=PORT" names another.
function channelAddress() {
  const asked = new URLSearchParams(window.location.search).get("socket");
  const pagePort = Number(window.location.port || 80);
  const port = asked || (pagePort === 7777 ? 18279 : pagePort + 1);
  return "ws://" + window.location.hostname + ":" + port + "/";
}

function show(listId, text, kind) {
  const list = document.getElementById(listId);
  const item = document.createElement("li");
  item.textContent = text;
  if (kind) {
    item.className = kind;
  }
  list.appendChild(item);
  list.scrollTop = list.scrollHeight;
}

function pointCount(points) {
  return points.length / 2 + " points";
}

const handlers = {
  pong: () => show("replies", "pong"),
  gl: { currentFrame: (frame) => show("replies", "frame " + frame) },
  error: (text) => show("replies", "error: " + text, "error"),
  trafficAdded: (points) => show("replies", "traffic added on a road of " + pointCount(points)),
  routeGeometry: (points, routeId) =>
    show("route", points === undefined ? "no current route" : "route " + routeId + ": " + pointCount(points)),
  routeStatus: (status) => show("route", status.signal + " (job " + status.jobId + ", tick " + status.ts + ")"),
  routeAvailable: (routeId) => show("route", "route available: " + routeId),
};

const g = {
  log: (markup) => show("navigation", new DOMParser().parseFromString(markup, "text/html").body.textContent),
  logClear: () => document.getElementById("navigation").replaceChildren(),
};

const channel = new WebSocket(channelAddress());
const state = document.getElementById("channel");
state.textContent = "connecting to " + channel.url;
channel.onopen = () => (state.textContent = "connected to " + channel.url);
channel.onclose = () => (state.textContent = "closed");
channel.onmessage = (message) => {
  try {
    new Function("handlers", "g", message.data)(handlers, g);
  } catch (failure) {
    show("replies", "unreadable reply: " + failure.message, "error");
  }
};

document.getElementById("send").onsubmit = (event) => {
  event.preventDefault();
  const input = document.getElementById("command");
  const line = input.value.trim();
  if (line === "" || channel.readyState !== WebSocket.OPEN) {
    return;
  }
  channel.send(line + "\n");
  show("replies", "> " + line, "sent");
  input.value = "";
};
