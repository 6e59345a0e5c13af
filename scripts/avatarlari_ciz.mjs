// Draws the sixteen preset avatar pictures (assets/avatars/a1.svg … a16.svg):
// friendly animal faces in the felt-pen look of the theme, each on a round
// pastel plate. Run again after a change: node scripts/avatarlari_ciz.mjs
import { writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const klasor = join(dirname(fileURLToPath(import.meta.url)), '..', 'assets', 'avatars');
const INK = '#2B2B2B';
const cizgi = `stroke="${INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"`;

const goz = (x, y, r = 4.2) =>
  `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 1.15}" fill="${INK}"/>` +
  `<circle cx="${x + r * 0.35}" cy="${y - r * 0.45}" r="${r * 0.35}" fill="#FFFFFF"/>`;
const gozler = (y = 50, ara = 13, r) => goz(50 - ara, y, r) + goz(50 + ara, y, r);
const yanak = (y = 60, ara = 22, renk = '#F4A3A3') =>
  `<circle cx="${50 - ara}" cy="${y}" r="5" fill="${renk}" opacity="0.7"/>` +
  `<circle cx="${50 + ara}" cy="${y}" r="5" fill="${renk}" opacity="0.7"/>`;
const gulumseme = (y = 64, g = 7) =>
  `<path d="M${50 - g} ${y} Q50 ${y + g * 0.9} ${50 + g} ${y}" fill="none" ${cizgi}/>`;
const kediAgzi = (y = 62) =>
  `<path d="M50 ${y - 3} L50 ${y} M43 ${y + 1} Q46.5 ${y + 5} 50 ${y} Q53.5 ${y + 5} 57 ${y + 1}" fill="none" ${cizgi}/>`;
const burun = (y = 58, renk = INK, g = 4.5) =>
  `<path d="M${50 - g} ${y - 2} Q50 ${y - 4} ${50 + g} ${y - 2} Q50 ${y + 4} ${50 - g} ${y - 2} Z" fill="${renk}" ${cizgi}/>`;
const bas = (renk, rx = 30, ry = 28, cy = 54) =>
  `<ellipse cx="50" cy="${cy}" rx="${rx}" ry="${ry}" fill="${renk}" ${cizgi}/>`;
const yuvarlakKulak = (renk, ic, x = 24, y = 30, r = 10) =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="${renk}" ${cizgi}/>` +
  `<circle cx="${100 - x}" cy="${y}" r="${r}" fill="${renk}" ${cizgi}/>` +
  (ic ? `<circle cx="${x}" cy="${y}" r="${r * 0.5}" fill="${ic}"/><circle cx="${100 - x}" cy="${y}" r="${r * 0.5}" fill="${ic}"/>` : '');
const sivriKulak = (renk, ic) =>
  `<path d="M24 40 L26 14 L44 30 Z" fill="${renk}" ${cizgi}/><path d="M76 40 L74 14 L56 30 Z" fill="${renk}" ${cizgi}/>` +
  `<path d="M28 33 L29 21 L38 29 Z" fill="${ic}"/><path d="M72 33 L71 21 L62 29 Z" fill="${ic}"/>`;

const hayvanlar = [
  { ad: 'kedi', zemin: '#FFE0A3', ciz: () =>
      sivriKulak('#F2A65A', '#F7C9C9') + bas('#F2A65A') +
      `<path d="M50 28 L50 36 M43 29 L45 36 M57 29 L55 36" fill="none" ${cizgi}/>` +
      gozler() + burun(57, '#E57A8A', 3.5) + kediAgzi(61) + yanak(60, 22) +
      `<path d="M16 56 L30 58 M16 64 L30 62 M84 56 L70 58 M84 64 L70 62" fill="none" stroke="${INK}" stroke-width="2" stroke-linecap="round"/>` },
  { ad: 'kopek', zemin: '#BFE3F5', ciz: () =>
      bas('#E8C597') +
      `<path d="M24 34 Q10 40 16 64 Q26 66 30 44 Z" fill="#9A6B45" ${cizgi}/><path d="M76 34 Q90 40 84 64 Q74 66 70 44 Z" fill="#9A6B45" ${cizgi}/>` +
      `<ellipse cx="62" cy="46" rx="9" ry="8" fill="#9A6B45" opacity="0.55"/>` +
      gozler(48) + `<ellipse cx="50" cy="64" rx="12" ry="9" fill="#FFF4E0" ${cizgi}/>` + burun(60, INK, 5) +
      `<path d="M50 63 L50 67 M45 68 Q50 71 55 68" fill="none" ${cizgi}/>` +
      `<path d="M47 70 Q50 78 53 70" fill="#E57A8A" stroke="${INK}" stroke-width="2"/>` },
  { ad: 'ayi', zemin: '#D8F0C8', ciz: () =>
      yuvarlakKulak('#A8744A', '#E0B48A', 25, 30, 11) + bas('#A8744A') + gozler(48) +
      `<ellipse cx="50" cy="63" rx="13" ry="10" fill="#E0B48A" ${cizgi}/>` + burun(59, INK, 5) + gulumseme(65, 5) },
  { ad: 'tavsan', zemin: '#FAD4E4', ciz: () =>
      `<ellipse cx="38" cy="22" rx="7" ry="19" fill="#F5F1EA" ${cizgi}/><ellipse cx="62" cy="22" rx="7" ry="19" fill="#F5F1EA" ${cizgi}/>` +
      `<ellipse cx="38" cy="22" rx="3" ry="13" fill="#F7B9C8"/><ellipse cx="62" cy="22" rx="3" ry="13" fill="#F7B9C8"/>` +
      bas('#F5F1EA', 28, 26, 58) + gozler(54, 12) + burun(62, '#E57A8A', 3) + kediAgzi(66) + yanak(64, 19) +
      `<rect x="46" y="68" width="8" height="6" rx="1" fill="#FFFFFF" ${cizgi}/>` },
  { ad: 'tilki', zemin: '#FFF1B8', ciz: () =>
      sivriKulak('#EE7A2E', '#FFFFFF') +
      `<path d="M20 44 Q22 26 50 28 Q78 26 80 44 Q78 70 50 82 Q22 70 20 44 Z" fill="#EE7A2E" ${cizgi}/>` +
      `<path d="M26 52 Q40 56 50 82 Q60 56 74 52 Q66 74 50 82 Q34 74 26 52 Z" fill="#FFFFFF"/>` +
      gozler(48, 13, 3.8) + burun(70, INK, 4) },
  { ad: 'panda', zemin: '#CDE7E0', ciz: () =>
      yuvarlakKulak(INK, null, 25, 30, 10) + bas('#FFFFFF') +
      `<ellipse cx="37" cy="50" rx="8" ry="10" fill="${INK}" transform="rotate(25 37 50)"/><ellipse cx="63" cy="50" rx="8" ry="10" fill="${INK}" transform="rotate(-25 63 50)"/>` +
      `<circle cx="38" cy="49" r="3" fill="#FFFFFF"/><circle cx="62" cy="49" r="3" fill="#FFFFFF"/>` +
      burun(61, INK, 4) + gulumseme(66, 5) + yanak(62, 21) },
  { ad: 'kurbaga', zemin: '#FFE3C2', ciz: () =>
      `<circle cx="34" cy="32" r="12" fill="#7CC36A" ${cizgi}/><circle cx="66" cy="32" r="12" fill="#7CC36A" ${cizgi}/>` +
      `<ellipse cx="50" cy="58" rx="34" ry="24" fill="#7CC36A" ${cizgi}/>` +
      `<circle cx="34" cy="32" r="7" fill="#FFFFFF"/><circle cx="66" cy="32" r="7" fill="#FFFFFF"/>` +
      goz(34, 33, 3.6) + goz(66, 33, 3.6) +
      `<path d="M30 62 Q50 76 70 62" fill="none" ${cizgi}/>` + yanak(60, 26, '#F28C8C') },
  { ad: 'baykus', zemin: '#D9D4F5', ciz: () =>
      `<path d="M22 30 L30 40 M78 30 L70 40" ${cizgi}/>` +
      `<path d="M20 28 Q50 12 80 28 Q86 60 50 84 Q14 60 20 28 Z" fill="#A5846A" ${cizgi}/>` +
      `<circle cx="38" cy="46" r="11" fill="#FFF7E0" ${cizgi}/><circle cx="62" cy="46" r="11" fill="#FFF7E0" ${cizgi}/>` +
      goz(38, 46, 4.5) + goz(62, 46, 4.5) +
      `<path d="M45 56 L55 56 L50 65 Z" fill="#F2B233" ${cizgi}/>` +
      `<path d="M38 72 Q42 69 46 72 M54 72 Q58 69 62 72" fill="none" stroke="${INK}" stroke-width="2" stroke-linecap="round"/>` },
  { ad: 'fare', zemin: '#FBE6C8', ciz: () =>
      yuvarlakKulak('#B9B4C2', '#F4B6C2', 24, 32, 14) + bas('#B9B4C2', 27, 25, 58) + gozler(54, 11, 3.8) +
      burun(64, '#E57A8A', 3.5) + kediAgzi(68) +
      `<path d="M18 60 L32 62 M18 68 L32 66 M82 60 L68 62 M82 68 L68 66" fill="none" stroke="${INK}" stroke-width="2" stroke-linecap="round"/>` },
  { ad: 'domuz', zemin: '#D2EBF7', ciz: () =>
      `<path d="M24 38 L26 20 L40 30 Z" fill="#F5A8B8" ${cizgi}/><path d="M76 38 L74 20 L60 30 Z" fill="#F5A8B8" ${cizgi}/>` +
      bas('#F7BCC8') + gozler(46, 14, 3.8) +
      `<ellipse cx="50" cy="60" rx="11" ry="8" fill="#F08FA5" ${cizgi}/>` +
      `<ellipse cx="46" cy="60" rx="2" ry="3" fill="${INK}"/><ellipse cx="54" cy="60" rx="2" ry="3" fill="${INK}"/>` +
      gulumseme(72, 5) },
  { ad: 'aslan', zemin: '#E5F2C4', ciz: () =>
      Array.from({ length: 12 }, (_, i) => {
        const a = (i / 12) * Math.PI * 2;
        const x = 50 + Math.cos(a) * 27, y = 52 + Math.sin(a) * 27;
        return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="10" fill="#D9822B" ${cizgi}/>`;
      }).join('') +
      yuvarlakKulak('#F6C453', '#D9822B', 32, 33, 7) + bas('#F6C453', 25, 24) +
      gozler(50, 11, 3.8) + `<ellipse cx="50" cy="64" rx="10" ry="7" fill="#FFF0C8" ${cizgi}/>` + burun(60, '#8A4B2A', 4) + kediAgzi(64) },
  { ad: 'penguen', zemin: '#C9E4FF', ciz: () =>
      bas('#3A4250', 31, 30) +
      `<path d="M28 58 Q28 34 44 38 Q50 42 56 38 Q72 34 72 58 Q70 78 50 80 Q30 78 28 58 Z" fill="#FFFFFF" ${cizgi}/>` +
      gozler(52, 10, 3.8) + `<path d="M43 60 Q50 56 57 60 Q50 70 43 60 Z" fill="#F2A02E" ${cizgi}/>` + yanak(64, 18) },
  { ad: 'civciv', zemin: '#CFEFE6', ciz: () =>
      `<path d="M44 26 Q46 14 52 22 Q56 14 58 26" fill="#FFD93B" ${cizgi}/>` +
      `<circle cx="50" cy="56" r="30" fill="#FFD93B" ${cizgi}/>` + gozler(50, 12) +
      `<path d="M42 60 L58 60 L50 70 Z" fill="#F28C28" ${cizgi}/>` + yanak(62, 21) },
  { ad: 'maymun', zemin: '#F9D9C4', ciz: () =>
      yuvarlakKulak('#8A5A3C', '#F1C9A5', 18, 52, 10) + bas('#8A5A3C') +
      `<path d="M30 56 Q30 36 42 38 Q50 44 58 38 Q70 36 70 56 Q70 78 50 78 Q30 78 30 56 Z" fill="#F1C9A5" ${cizgi}/>` +
      gozler(50, 10, 3.8) + `<ellipse cx="46.5" cy="60" rx="1.6" ry="2.4" fill="${INK}"/><ellipse cx="53.5" cy="60" rx="1.6" ry="2.4" fill="${INK}"/>` +
      gulumseme(66, 8) },
  { ad: 'koala', zemin: '#E2F4D0', ciz: () =>
      yuvarlakKulak('#A7ADB8', '#F1E4EA', 22, 36, 15) + bas('#A7ADB8', 29, 27, 56) + gozler(50, 12, 3.6) +
      `<ellipse cx="50" cy="61" rx="7" ry="10" fill="#3A3A44" ${cizgi}/>` + gulumseme(73, 4) },
  { ad: 'ahtapot', zemin: '#FFE9B0', ciz: () =>
      [20, 34, 48, 62, 76].map((x) => `<path d="M${x + 2} 62 Q${x - 4} 80 ${x + 4} 86" fill="none" stroke="#C879D8" stroke-width="8" stroke-linecap="round"/>`).join('') +
      `<path d="M20 60 Q18 20 50 18 Q82 20 80 60 Q50 70 20 60 Z" fill="#C879D8" ${cizgi}/>` +
      gozler(44, 12) + gulumseme(54, 6) + yanak(52, 22, '#F59AC0') },
];

mkdirSync(klasor, { recursive: true });
hayvanlar.forEach((h, i) => {
  const svg = `<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">
<!-- ${h.ad} -->
<defs><clipPath id="tabak"><circle cx="50" cy="50" r="46.5"/></clipPath></defs>
<circle cx="50" cy="50" r="46.5" fill="${h.zemin}"/>
<g clip-path="url(#tabak)">${h.ciz()}</g>
<circle cx="50" cy="50" r="46.5" fill="none" ${cizgi}/>
</svg>
`;
  writeFileSync(join(klasor, `a${i + 1}.svg`), svg);
});
