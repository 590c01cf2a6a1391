placeholder live.js
