% Flanged-and-flued joint: plate stresses and allowables per load case (check 1).


 {   PLATE STRESSES (CHECK 1)           stresses in {
 case      1        2        3        4        5        6        7
 at a      {        {        {        {        {        {        {
 allow     {        {        {        {        {        {        {
 at b      {        {        {        {        {        {        {
 allow     {        {        {        {        {        {        {
 at r*     {        {        {        {        {        {        {
 allow     {        {        {        {        {        {        {
 Stress factor, class 3 and above ............. {
 Stress factor, class below 3 ................. {
