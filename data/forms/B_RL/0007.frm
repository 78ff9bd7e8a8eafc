% Fixed tubesheet, VIII-2 4.18.8.4 step 1: xs = 1 - Nt (dt/(2 ao))^2,
% xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2.


 xs = 1 - Nt (dt/(2 ao))^2
    = 1 - {         *({           /(2*{           ))^2 = {
 xt = 1 - Nt ((dt - 2 tt)/(2 ao))^2
    = 1 - {         *(({           - 2*{           )/(2*{
      ))^2 = {
